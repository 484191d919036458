#pragma once

#include "engine/core/EditorEvent.h"
#include "engine/overlay/OverlayPanel.h"

namespace KR::Utils {

/// A button for each editor event, to raise it by hand.
class GUIEventDispatcher final : public Engine::OverlayPanel {
public:
    static void Describe(Engine::Type<GUIEventDispatcher>& type);

    std::vector<Engine::EditorEvent<>> Events;

private:
    void OnOverlay(Engine::Gui& gui) override;
};

} // namespace KR::Utils
