/*
 * Moves an object along a path by keeping a distance and a speed and placing the object at that
 * distance. Follow eases the speed up, cruises until the path ends and then calls StopFollow,
 * which raises the stop events and starts Decelerate. Starting, stopping or resetting first
 * cancels the running routines, so that one routine at a time changes the speed.
 */
#include "game/world/paths/CustomPathFollower.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Quorvel {

void CustomPathFollower::Describe(Engine::Type<CustomPathFollower>& type) {
    using Self = CustomPathFollower;
    type.Field("_pathCreator", &Self::_pathCreator)
        .Field("_maxSpeed", &Self::_maxSpeed)
        .Field("_easeInType", &Self::_easeInType)
        .Field("_easeInDuration", &Self::_easeInDuration)
        .Field("_easeOutType", &Self::_easeOutType)
        .Field("_easeOutDuration", &Self::_easeOutDuration)
        .Field("_onStartFollow", &Self::_onStartFollow)
        .Field("_onStopFollow", &Self::_onStopFollow)
        .Field("_onStopMoving", &Self::_onStopMoving)
        .Property("_currentSpeed", &Self::_currentSpeed)
        .Property("_isFollowing", &Self::_isFollowing)
        .Property("ReachedPathEnd", &Self::ReachedPathEnd)
        .Property("GoForward", &Self::GoForward)
        .Property("Direction", &Self::Direction)
        .Property("CurrentDistance", &Self::CurrentDistance)
        .Property("MaxSpeed", &Self::_maxSpeed, &Self::SetMaxSpeed)
        .Property("EaseInType", &Self::_easeInType, &Self::SetEaseInType)
        .Property("EaseInDuration", &Self::_easeInDuration, &Self::SetEaseInDuration)
        .Property("EaseOutType", &Self::_easeOutType, &Self::SetEaseOutType)
        .Property("EaseOutDuration", &Self::_easeOutDuration, &Self::SetEaseOutDuration)
        .Operation("FollowForward", &Self::FollowForward)
        .Operation("FollowBackward", &Self::FollowBackward)
        .Operation("StopFollow", &Self::StopFollow)
        .Operation("ResetFollow", &Self::ResetFollow);
}

bool CustomPathFollower::ReachedPathEnd() const {
    // Going backward, the end is distance 0. The direction is 0 before the first follow and counts
    // as backward, so a fresh follower already reads as being at its end.
    return GoForward() ? _currentDistance >= _pathCreator->Length() : _currentDistance <= 0;
}

void CustomPathFollower::SetMaxSpeed(float speed) {
    _maxSpeed = std::max(speed, 0.f);
    // Accelerate takes its speed span once at the start, so a new limit needs a fresh run. That
    // raises the start events again.
    if (_isFollowing)
        FollowIn(_direction);
}

void CustomPathFollower::FollowIn(int direction) {
    // Set before the routine starts, which needs it to tell which end of the path to look for. The
    // speed is kept, so turning round at speed 3 moves at 3 the other way at once.
    _direction = direction;
    StopAllRoutines(); // a deceleration too, which would go on braking the new run
    StartRoutine("Follow", Follow());
}

void CustomPathFollower::StopFollow() {
    StopAllRoutines();
    // Cleared before the events, so that a handler calling SetMaxSpeed does not restart the
    // follow.
    _isFollowing = false;
    _onStopFollow.Raise();
    OnStopFollow.Raise();
    if (!_isFollowing) // unless a handler has sent it off again
        StartRoutine("Decelerate", Decelerate());
}

void CustomPathFollower::ResetFollow() {
    StopAllRoutines();
    // With a speed of 0 the step below is 0, so UpdatePosition just places the object at the
    // path's start.
    _currentDistance = _currentSpeed = 0;
    UpdatePosition();
}

void CustomPathFollower::UpdatePosition() {
    const float step = Engine::Time::Delta() * _currentSpeed * static_cast<float>(_direction);
    // The clamp lands exactly on the ends, which ReachedPathEnd compares with: on a path of length
    // 10, 9.95 plus a step of 0.1 gives 10.
    _currentDistance = std::clamp(_currentDistance + step, 0.f, _pathCreator->Length());
    GetTransform().SetPosition(_pathCreator->PointAt(_currentDistance));
}

Engine::Routine CustomPathFollower::Follow() {
    // Comes before the events because listeners read CurrentDistance, as PathSteps does.
    _currentDistance = _pathCreator->ClosestDistance(GetTransform().Position());
    OnStartFollow.Raise();
    _onStartFollow.Raise();
    _isFollowing = true;

    co_await Accelerate();
    while (!ReachedPathEnd()) {
        co_await Engine::NextFrame();
        UpdatePosition();
    }
    // Reaching the end goes through the same steps as a stop by hand; Decelerate then finds the
    // end reached, sets the speed to 0 and raises _onStopMoving.
    StopFollow();
}

Engine::Routine CustomPathFollower::Accelerate() {
    const float initial = _currentSpeed, span = _maxSpeed - initial;
    for (float time = 0; !ReachedPathEnd() && time < _easeInDuration;) {
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
        // Linear easing from 2 to 6 gives 4 at half time. The duration is tested again because its
        // setter may have made it 0 during the wait.
        _currentSpeed = initial + span * (_easeInDuration > 0 ? Engine::Ease(_easeInType, time / _easeInDuration) : 1);
        UpdatePosition();
    }
    // Sets the exact limit after the last eased step, and at once when the duration is 0.
    _currentSpeed = _maxSpeed;
}

Engine::Routine CustomPathFollower::Decelerate() {
    // Any kind but the linear one is read on beyond a ratio of 1, so only those that fall back there brake at all.
    const bool linear = _easeOutType == Engine::EaseKind::Linear;
    const auto shareAt = [&](float ratio) { return linear ? 1 - ratio : Engine::Ease(_easeOutType, ratio); };

    const float top = _maxSpeed;
    // Enters the braking curve where it matches the present speed. Linear, with a top of 6, a
    // speed of 3 and a duration of 2, time starts at 1 and leaves 1 second to brake.
    float time = top > 0 ? shareAt(_currentSpeed / top) * _easeOutDuration : 0;
    while (!ReachedPathEnd() && _currentSpeed > 0) {
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
        _currentSpeed = _easeOutDuration > 0 ? std::max(0.f, top * shareAt(time / _easeOutDuration)) : 0;
        UpdatePosition();
    }
    // The path can end before the braking does, and the leftover speed would otherwise carry into
    // the next follow.
    if (ReachedPathEnd())
        _currentSpeed = 0;
    _onStopMoving.Raise();
}

} // namespace Quorvel
