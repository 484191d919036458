#pragma once

#include "engine/core/Ease.h"
#include "engine/core/EditorEvent.h"
#include "engine/core/Event.h"
#include "engine/navigation/BezierPath.h"

namespace Quorvel {

/// Carries its object along a path: it speeds up, cruises, and slows down once stopped.
class CustomPathFollower final : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomPathFollower>& type);

    // From the point of the path nearest to the object, and from the speed that it has.
    void FollowForward() { FollowIn(1); }
    void FollowBackward() { FollowIn(-1); }
    void StopFollow();
    /// Back to the path's start and to rest, without any event.
    void ResetFollow();

    bool ReachedPathEnd() const;
    bool GoForward() const { return _direction > 0; }
    int Direction() const { return _direction; }
    float CurrentDistance() const { return _currentDistance; }

    /// A follow under way starts over.
    void SetMaxSpeed(float speed);
    void SetEaseInType(Engine::EaseKind kind) { _easeInType = kind; }
    void SetEaseOutType(Engine::EaseKind kind) { _easeOutType = kind; }
    void SetEaseInDuration(float seconds) { _easeInDuration = std::max(seconds, 0.f); }
    void SetEaseOutDuration(float seconds) { _easeOutDuration = std::max(seconds, 0.f); }

    Engine::Event<> OnStartFollow, OnStopFollow;

private:
    void FollowIn(int direction);
    Engine::Routine Follow();
    Engine::Routine Accelerate();
    Engine::Routine Decelerate();
    void UpdatePosition();

    Engine::Ref<Engine::BezierPath> _pathCreator;
    float _maxSpeed = 0; // units a second
    Engine::EaseKind _easeInType = Engine::EaseKind::Linear, _easeOutType = Engine::EaseKind::Linear;
    float _easeInDuration = 1, _easeOutDuration = 1;
    Engine::EditorEvent<> _onStartFollow, _onStopFollow, _onStopMoving;

    int _direction = 0;
    float _currentDistance = 0, _currentSpeed = 0;
    bool _isFollowing = false;
};

} // namespace Quorvel
