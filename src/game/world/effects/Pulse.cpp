/*
 * Drives a value up to a random peak and back down through routines, while the derived classes say
 * how it is read and written. Pulse handles the rise and then starts Cooldown separately; the
 * automatic loop repeats this after random delays. Peaking is the signal between them: setting it
 * makes a running cooldown give way to the next rise.
 */
#include "game/world/effects/Pulse.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Quorvel {

void PulseBase::Describe(Engine::Type<PulseBase>& type) {
    type.Field("lowIntensity", &PulseBase::_lowIntensity)
        .Field("minPeakIntensity", &PulseBase::_minPeakIntensity)
        .Field("maxPeakIntensity", &PulseBase::_maxPeakIntensity)
        .Field("timeToPeak", &PulseBase::_timeToPeak)
        .Field("timeToLow", &PulseBase::_timeToLow)
        .Field("autoPulse", &PulseBase::_autoPulse)
        .Field("minPeakDelay", &PulseBase::_minPeakDelay)
        .Field("maxPeakDelay", &PulseBase::_maxPeakDelay)
        .Property("Peaking", &PulseBase::Peaking)
        .Operation("PulseOneshot", &PulseBase::PulseOneshot);
}

void PulseBase::OnEnable() {
    if (_autoPulse)
        StartRoutine(PulseForever());
}

void PulseBase::PulseOneshot() {
    // Ends the automatic loop and any fade in progress, so that a single routine writes the value.
    StopAllRoutines();
    StartRoutine(Pulse());
}

Engine::Routine PulseBase::PulseForever() {
    // Disabling in mid-rise stops the routine with this still set, so it is cleared here.
    Peaking = false;
    for (;;) {
        co_await Engine::Seconds(Engine::Random::Range(_minPeakDelay, _maxPeakDelay));
        co_await Pulse();
    }
}

Engine::Routine PulseBase::Pulse() {
    Peaking = true;
    const Engine::Vec3 peak = Unit() * Engine::Random::Range(_minPeakIntensity, _maxPeakIntensity);
    // Rising from the present value avoids a jump when the last cooldown was cut short.
    const Engine::Vec3 start = Current();
    for (float time = 0; time < _timeToPeak;) {
        Apply(Engine::Lerp(start, peak, time / _timeToPeak));
        time += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    // Must be cleared before Cooldown starts, as its loop runs only while this is false.
    Peaking = false;
    StartRoutine(Cooldown()); // not awaited: the next delay runs meanwhile
}

Engine::Routine PulseBase::Cooldown() {
    const Engine::Vec3 start = Current();
    // With a delay shorter than _timeToLow, the next pulse begins during this fade, and the check
    // on Peaking ends it.
    for (float time = 0; time < _timeToLow && !Peaking;) {
        Apply(Engine::Lerp(start, Unit() * _lowIntensity, time / _timeToLow));
        time += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
}

void LightPulse::Describe(Engine::Type<LightPulse>& type) {
    type.Base<PulseBase>().Field("light", &LightPulse::_light);
}

void ScalePulse::Describe(Engine::Type<ScalePulse>& type) {
    type.Base<PulseBase>().Field("_objectToScale", &ScalePulse::_objectToScale);
}

} // namespace Quorvel
