#pragma once

#include "engine/navigation/NavAgent.h"

namespace Quorvel {

/// Walks a character to a destination and keeps its facing. It is enabled exactly while a travel is under way.
class PlayerController final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::Type<PlayerController>& type);

    /// The character that the player steers; null when there is none.
    static PlayerController* Current();
    static Engine::Event<>& CurrentChanged();

    Engine::NavAgent& Agent() const { return *_agent; }

    bool ControlledByPlayer() const { return _controlledByPlayer; }
    void SetControlledByPlayer(bool controlled);

    bool IsMoving() const;
    float MoveSpeed() const { return _agent->speed; }
    void SetMoveSpeed(float speed) { _agent->speed = speed; }
    /// How the agent means to move, or else how it does.
    Engine::Vec3 OptimalVelocity() const;

    /// Zero while there is no facing.
    Engine::Vec2 CurrentDirection() const { return _currentDirection.value_or(Engine::Vec2(0)); }
    void SetCurrentDirection(Engine::Vec2 direction);
    bool DirectionChanged() const;

    /// At most one of the callbacks runs, and it may start another travel. `onDropped` is for a travel that neither
    /// finishes nor is cancelled: it cannot start, another replaces it, or the character is deactivated.
    void MoveTo(Engine::Vec3 destination, Callback onFinish = {}, Callback onCancel = {}, Callback onDropped = {});
    void MoveTo(const Engine::Transform& target) { MoveTo(target.Position()); }
    void RequestMove(Engine::Vec3 position) { MoveTo(position); }
    /// Does nothing unless it is moving.
    void CancelTravel();
    void CompleteTravel();

    /// With the facing whenever it is set, and with zero when a travel ends.
    Engine::Event<Engine::Vec3> OnDirectionChange;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetCurrent();
    void UnhookMoveRequest();
    void HandleStateChanged();
    /// Forgets the travel, runs its callback and, unless that began another, comes to rest.
    void EndTravel(Callback& outcome);
    void Rest();

    Engine::Ref<Engine::NavAgent> _agent;
    bool _controlledByPlayer = false;
    float _maxMoveSpeed = 3.5f; // units a second, at a model scale of 1
    Engine::Ref<Engine::Transform> _model;

    std::optional<Engine::Vec2> _currentDirection;
    Callback _destinationReached, _movementCanceled, _movementDropped;
    bool _travelling = false, _hasStarted = false;
};

} // namespace Quorvel
