/*
 * Two on/off switches that store the new state first and raise the matching event last, so a
 * listener that reads the state already finds the new one. One holds just the state; the other
 * also swaps a picture.
 */
#include "game/toolkit/widgets/Togglers.h"

namespace Quorvel {

void Toggler::Describe(Engine::Type<Toggler>& type) {
    type.Field("_state", &Toggler::_state)
        .Field("_onToggleOn", &Toggler::_onToggleOn)
        .Field("_onToggleOff", &Toggler::_onToggleOff)
        .Property("State", &Toggler::State, &Toggler::SetState)
        .Operation("Toggle", &Toggler::Toggle);
}

void Toggler::SetState(bool state) {
    _state = state;
    (state ? _onToggleOn : _onToggleOff).Raise();
}

void SpriteToggler::Describe(Engine::Type<SpriteToggler>& type) {
    type.Field("_image", &SpriteToggler::_image)
        .Field("_toggleOn", &SpriteToggler::_toggleOn)
        .Field("_toggleOff", &SpriteToggler::_toggleOff)
        .Field("_onToggleOn", &SpriteToggler::_onToggleOn)
        .Field("_onToggleOff", &SpriteToggler::_onToggleOff)
        .Field("IsActive", &SpriteToggler::IsActive)
        .Operation("Setup", &SpriteToggler::Setup)
        .Operation("Toggle", &SpriteToggler::Toggle);
}

void SpriteToggler::Setup() {
    IsActive = false;
    _image->sprite = _toggleOff;
}

void SpriteToggler::Toggle() {
    IsActive = !IsActive;
    // The picture follows the flag, not what was shown before: if IsActive was set to true from
    // outside, this call shows _toggleOff.
    _image->sprite = IsActive ? _toggleOn : _toggleOff;
    (IsActive ? _onToggleOn : _onToggleOff).Raise();
}

} // namespace Quorvel
