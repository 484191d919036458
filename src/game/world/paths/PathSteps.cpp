/*
 * Raises an event as a path follower passes each of a set of distances. The follower's start event
 * picks the nearest step ahead and starts a routine that watches it; once it is passed, the next
 * one in the direction of travel takes its place. The subscriptions last while the component is
 * enabled.
 */
#include "game/world/paths/PathSteps.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

void PathSteps::Step::Describe(Engine::Type<Step>& type) {
    type.Field("Distance", &Step::Distance).Field("_onReached", &Step::_onReached);
}

void PathSteps::Describe(Engine::Type<PathSteps>& type) {
    type.Field("_follower", &PathSteps::_follower).Field("_steps", &PathSteps::_steps);
}

void PathSteps::OnCreate() {
    std::ranges::stable_sort(_steps, {}, &Step::Distance);
}

void PathSteps::OnEnable() {
    _follower->OnStartFollow.Add(this, &PathSteps::BeginTracking);
    _follower->OnStopFollow.Add(this, &PathSteps::EndTracking);
}

void PathSteps::OnDisable() {
    // Without a follower there is nothing to unsubscribe from.
    if (!_follower)
        return;
    _follower->OnStartFollow.RemoveAll(this);
    _follower->OnStopFollow.RemoveAll(this);
}

void PathSteps::BeginTracking() {
    EndTracking();
    FindNextStep(_follower->CurrentDistance());
    if (_trackedStep)
        StartRoutine("Watch", Watch());
}

void PathSteps::FindNextStep(float from) {
    // The sign lets one comparison serve both directions: going backward from 5 with steps at 2, 4
    // and 8, only -2 and -4 exceed -5, and -4 is the nearer.
    const float sign = _follower->GoForward() ? 1 : -1;
    _trackedStep.reset();
    for (const Step& step : _steps)
        if (sign * step.Distance > sign * from &&
            (!_trackedStep || sign * step.Distance < sign * _trackedStep->Distance))
            _trackedStep = step;
}

Engine::Routine PathSteps::Watch() {
    while (_trackedStep) {
        co_await Engine::NextFrame();
        // A copy, because FindNextStep overwrites the tracked step before the event is raised.
        const Step step = *_trackedStep;
        const float ahead = std::abs(step.Distance) - std::abs(_follower->CurrentDistance());
        // Negative once the step is passed: for a step at 4, going forward at 4.5 gives -0.5 * 1,
        // and going backward at 3.5 gives 0.5 * -1.
        if (ahead * static_cast<float>(_follower->Direction()) < 0) {
            // From the step rather than the follower, so that others passed in the same frame get their turn;
            // and first, since a handler may turn the follower round.
            FindNextStep(step.Distance);
            step._onReached.Raise();
        }
    }
}

} // namespace Quorvel
