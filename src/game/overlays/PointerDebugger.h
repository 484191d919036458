#pragma once

#include "engine/overlay/OverlayPanel.h"

namespace Quorvel {

/// Names the objects under the pointer, the front-most first.
class PointerDebugger final : public Engine::OverlayPanel {
public:
    static void Describe(Engine::Type<PointerDebugger>& type);

    std::string Info() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnOverlay(Engine::Gui& gui) override { gui.Button(Info()); }

    std::vector<Engine::PointerHit> _raycastResults;
};

} // namespace Quorvel
