/*
 * Switches a lamp's colour by plug result, with a routine for blinking. IsGoodPlug sets _timer,
 * OnUpdate runs it down, and Blink toggles the lamp until it is spent.
 */
#include "game/minigames/cables/LightBulb.h"

#include "engine/core/Time.h"

namespace Quorvel {

void LightBulb::Describe(Engine::Type<LightBulb>& type) {
    type.Field("_renderer", &LightBulb::_renderer)
        .Field("_offColor", &LightBulb::_offColor)
        .Field("_onColor", &LightBulb::_onColor)
        .Field("_blinkDuration", &LightBulb::_blinkDuration)
        .Field("_withBlink", &LightBulb::_withBlink)
        .Field("_flip", &LightBulb::_flip)
        .Property("_isOn", &LightBulb::_isOn)
        .Operation("IsGoodPlug", &LightBulb::IsGoodPlug)
        .Operation("TurnOff", [](LightBulb& bulb, bool) { bulb.TurnOff(); });
}

void LightBulb::IsGoodPlug(bool isGood) {
    // A blink still running would overwrite the steady light, or run beside the new one.
    StopRoutine("Blink");
    if (isGood) {
        Light(true);
    } else if (_withBlink) {
        // A _blinkDuration of 2 gives 4 seconds, about four one-second steps. Without _withBlink a
        // wrong plug leaves the lamp as it was.
        _timer = 2 * _blinkDuration;
        StartRoutine("Blink", Blink());
    }
}

void LightBulb::TurnOff() {
    _timer = 0;
    StopRoutine("Blink");
    Light(false);
}

void LightBulb::OnUpdate() {
    if (_timer > 0)
        _timer -= Engine::Time::Delta();
}

Engine::Routine LightBulb::Blink() {
    while (_timer > 0) {
        Light(std::exchange(_flip, !_flip));
        co_await Engine::Seconds(1);
    }
    Light(false);
}

void LightBulb::Light(bool on) {
    _isOn = on;
    _renderer->color = on ? _onColor : _offColor;
}

} // namespace Quorvel
