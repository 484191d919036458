/*
 * Runs one routine per trigger that waits, fires and repeats. The base owns the loop, while
 * derived classes supply the length of each wait and the event to raise.
 */
#include "game/util/TimedTriggers.h"

#include "engine/core/Random.h"

namespace Quorvel {

void TimedTriggerBase::Describe(Engine::Type<TimedTriggerBase>& type) {
    type.Field("_startOnAwake", &TimedTriggerBase::_startOnAwake)
        .Field("_triggerOnce", &TimedTriggerBase::_triggerOnce)
        .Operation("StartLoop", &TimedTriggerBase::StartLoop)
        .Operation("StopLoop", &TimedTriggerBase::StopLoop);
}

void TimedTriggerBase::OnCreate() {
    if (_startOnAwake)
        StartLoop();
}

void TimedTriggerBase::StartLoop() {
    // Keeps a single loop alive even when creation and enabling both start one, as can happen with
    // RandomTimedEvent.
    StopLoop();
    _triggerLoop = StartRoutine(TriggerLoop());
}

void TimedTriggerBase::StopLoop() {
    StopRoutine(_triggerLoop);
}

Engine::Routine TimedTriggerBase::TriggerLoop() {
    for (bool isFirst = true;; isFirst = false) {
        // The wait comes before the firing, so nothing fires at the very start unless the wait is
        // 0. Its length is asked for anew on each pass.
        co_await Engine::Seconds(NextWait(isFirst));
        Fire();
        if (_triggerOnce) // ends this loop alone, and not one that the trigger's event has just started anew
            co_return;
    }
}

void TimedTrigger::Describe(Engine::Type<TimedTrigger>& type) {
    type.Base<TimedTriggerBase>().Field("_delay", &TimedTrigger::_delay).Field("_trigger", &TimedTrigger::_trigger);
}

void RandomChronoTrigger::Describe(Engine::Type<RandomChronoTrigger>& type) {
    type.Base<TimedTriggerBase>()
        .Field("_minChrono", &RandomChronoTrigger::_minChrono)
        .Field("_maxChrono", &RandomChronoTrigger::_maxChrono)
        .Field("_trigger", &RandomChronoTrigger::_trigger);
}

float RandomChronoTrigger::NextWait(bool) {
    // The first wait is random like the others, so the flag is ignored.
    return Engine::Random::Range(_minChrono, _maxChrono);
}

} // namespace Quorvel

namespace Pravik::TimeUtils {

void RandomTimedEvent::Describe(Engine::Type<RandomTimedEvent>& type) {
    type.Base<TimedTriggerBase>()
        .Field("onTick", &RandomTimedEvent::onTick)
        .Field("initialDelay", &RandomTimedEvent::initialDelay)
        .Field("minInterval", &RandomTimedEvent::minInterval)
        .Field("maxInterval", &RandomTimedEvent::maxInterval);
}

float RandomTimedEvent::NextWait(bool isFirst) {
    // With an initial delay of 5 and an interval of 1 to 3, the first tick comes after 5 s and
    // each later one 1 to 3 s after the last.
    return isFirst ? initialDelay : Engine::Random::Range(minInterval, maxInterval);
}

} // namespace Pravik::TimeUtils
