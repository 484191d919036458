#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// A panel that is shown and hidden as a unit; its two events do the showing and the hiding.
/// One that content makes `visible` has the first navigator open it before its first frame.
class ShowHideHandler final : public Engine::Component {
public:
    static void Describe(Engine::Type<ShowHideHandler>& type);

    // These two raise their event even when the panel is that way already.
    void Show();
    void Hide();
    void Toggle(bool visibility);

private:
    void OnStart() override;

    bool visible = false;
    bool _wasShown = false; // so that a panel first activated by `Show` does not take itself for a starting one
    Engine::EditorEvent<> onShow, onHide;
};

} // namespace Quorvel
