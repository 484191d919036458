/*
 * Runs a routine that switches the objects on and off in equal halves and raises an event at each
 * switch. StartBlinking launches it, while StopBlinking only clears the flag that the routine
 * tests between flashes.
 */
#include "game/world/props/Blinker.h"

namespace Zembrolin::Props {

void Blinker::Describe(Engine::Type<Blinker>& type) {
    type.Field("_frenquency", &Blinker::_frenquency)
        .Field("_objects", &Blinker::_objects)
        .Field("_blinkOnEnable", &Blinker::_blinkOnEnable)
        .Field("_onBlinkOn", &Blinker::_onBlinkOn)
        .Field("_onBlinkOff", &Blinker::_onBlinkOff)
        .Property("_blinking", &Blinker::_blinking)
        .Operation("StartBlinking", &Blinker::StartBlinking)
        .Operation("StopBlinking", &Blinker::StopBlinking);
}

void Blinker::OnEnable() {
    if (_blinkOnEnable)
        StartBlinking();
}

void Blinker::StartBlinking() {
    if (_blinking)
        return;
    StopRoutine("Blink"); // one that was told to stop may still be finishing
    StartRoutine("Blink", Blink());
}

Engine::Routine Blinker::Blink() {
    // The flag is read once per full cycle. With _frenquency at 1, a stop 0.3 seconds into a flash
    // leaves the objects on for another 0.7, and the routine ends a second after that.
    for (_blinking = true; _blinking;) {
        Switch(true);
        co_await Engine::Seconds(_frenquency);
        Switch(false);
        co_await Engine::Seconds(_frenquency);
    }
}

void Blinker::Switch(bool on) {
    for (const auto& object : _objects)
        object->SetActive(on);
    (on ? _onBlinkOn : _onBlinkOff).Raise();
}

} // namespace Zembrolin::Props
