#pragma once

#include "engine/ui/Image.h"

namespace Quorvel {

/// An on/off state. Setting it raises its event even when it does not change.
class Toggler final : public Engine::Component {
public:
    static void Describe(Engine::Type<Toggler>& type);

    bool State() const { return _state; }
    void SetState(bool state);
    void Toggle() { SetState(!_state); }

private:
    bool _state = false;
    Engine::EditorEvent<> _onToggleOn, _onToggleOff;
};

/// An on/off switch with a picture for each state.
class SpriteToggler final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteToggler>& type);

    /// Puts it off, without an event.
    void Setup();
    void Toggle();

    /// Setting it changes neither the picture nor anything else.
    bool IsActive = false;

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Sprite> _toggleOn, _toggleOff;
    Engine::EditorEvent<> _onToggleOn, _onToggleOff;
};

} // namespace Quorvel
