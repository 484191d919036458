/*
 * Walks a character with a navigation agent and tracks which character the player steers. MoveTo
 * stores a travel's callbacks and enables the component; OnUpdate then keeps the facing up to date
 * until no distance is left. Finishing, cancelling and deactivation all end in EndTravel, which
 * picks up one callback and clears the rest. The current character is shared through a service:
 * SetCurrent takes control from the previous one, announces the change and hooks RequestMove to
 * the click surface.
 */
#include "game/world/characters/PlayerController.h"

#include "game/core/Blackboard.h"
#include "game/world/steering/ClickController.h"

namespace Quorvel {

using Engine::Vec2;
using Engine::Vec3;

namespace {

// Reached as a service, so that all characters share one current character and one event.
struct CurrentCharacter {
    Engine::Ref<PlayerController> controller;
    Engine::Event<> changed;
};

} // namespace

void PlayerController::Describe(Engine::Type<PlayerController>& type) {
    using Self = PlayerController;
    type.Field("Agent", &Self::_agent)
        .Field("_controlledByPlayer", &Self::_controlledByPlayer)
        .Field("_maxMoveSpeed", &Self::_maxMoveSpeed)
        .Field("_model", &Self::_model)
        .Field("_currentDirection", &Self::_currentDirection)
        .Property("Current", [](const Self&) { return Engine::Ref(Current()); })
        .Property("ControlledByPlayer", &Self::ControlledByPlayer, &Self::SetControlledByPlayer)
        .Property("IsMoving", &Self::IsMoving)
        .Property("MoveSpeed", &Self::MoveSpeed, &Self::SetMoveSpeed)
        .Property("OptimalVelocity", &Self::OptimalVelocity)
        .Property("CurrentDirection", &Self::CurrentDirection, &Self::SetCurrentDirection)
        .Property("DirectionChanged", &Self::DirectionChanged)
        .Operation("MoveTo", [](Self& self, Engine::Ref<Engine::Transform> target) { self.MoveTo(*target); })
        .Operation("MoveTo", [](Self& self, Vec3 destination) { self.MoveTo(destination); })
        .Operation("RequestMove", &Self::RequestMove)
        .Operation("CancelTravel", &Self::CancelTravel)
        .Operation("CompleteTravel", &Self::CompleteTravel);
}

PlayerController* PlayerController::Current() {
    return Engine::Service<CurrentCharacter>().controller.Get();
}

Engine::Event<>& PlayerController::CurrentChanged() {
    return Engine::Service<CurrentCharacter>().changed;
}

void PlayerController::OnValidate() {
    if (!_agent)
        _agent = Owner().Find<Engine::NavAgent>();
    if (!_model)
        _model = GetTransform();
    _agent->speed = _maxMoveSpeed;
}

void PlayerController::OnEnable() {
    Blackboard::Instance().StateChanged.Add(this, &PlayerController::HandleStateChanged);
}

void PlayerController::OnDisable() {
    Blackboard::Instance().StateChanged.Remove(this, &PlayerController::HandleStateChanged);
    // Resting disables the component too, so a travel counts as dropped just when the object
    // itself is no longer active.
    if (_movementDropped && !Owner().IsActiveInHierarchy())
        EndTravel(_movementDropped);
}

void PlayerController::OnStart() {
    if (_controlledByPlayer)
        SetCurrent();
    _hasStarted = true;
    // A travel may have begun before the start and must then go on; otherwise the component sleeps
    // until MoveTo wakes it.
    SetEnabled(_travelling);
}

void PlayerController::OnUpdate() {
    if (!IsMoving())
        return CompleteTravel();
    // Speed follows the model's size: a maximum of 3.5 at a scale of 0.5 gives 1.75 units a
    // second.
    _agent->speed = _maxMoveSpeed * _model->LocalScale().x;
    if (DirectionChanged())
        SetCurrentDirection(Engine::Normalized(OptimalVelocity()));
}

void PlayerController::HandleStateChanged() {
    const Blackboard& blackboard = Blackboard::Instance();
    // A pause stops any character, but a busy game stops just the current one, so that a companion
    // can still walk to its place behind them.
    if (blackboard.GameplayPaused() || (Current() == this && !blackboard.IsAvailable()))
        CancelTravel();
}

void PlayerController::SetControlledByPlayer(bool controlled) {
    _controlledByPlayer = controlled;
    UnhookMoveRequest();
    if (controlled)
        SetCurrent();
    // Switched on without a travel, it finds on its next update that nothing moves and goes back
    // to rest through CompleteTravel.
    SetEnabled(controlled);
}

void PlayerController::SetCurrent() {
    ClickController* surface = ClickController::Current();
    if (!surface)
        return;
    // If the previous character is this one, its move handler is taken off here and added again
    // below, so a click is not answered twice.
    if (PlayerController* previous = Current())
        previous->SetControlledByPlayer(false);
    _controlledByPlayer = true; // the previous one may have been this one
    // Set before the event is raised, because handlers such as CharacterFollower's ask Current()
    // for the new character.
    Engine::Service<CurrentCharacter>().controller = this;
    CurrentChanged().Raise();
    Engine::Log::Info("Playable character is <color=blue><b>{}</b></color>", Name());
    surface->OnInputReceived.Add(this, &PlayerController::RequestMove);
}

void PlayerController::UnhookMoveRequest() {
    if (ClickController* surface = ClickController::Current())
        surface->OnInputReceived.Remove(this, &PlayerController::RequestMove);
}

bool PlayerController::IsMoving() const {
    return _agent->IsEnabled() && _agent->RemainingDistance() > 0;
}

Vec3 PlayerController::OptimalVelocity() const {
    const Vec2 desired = _agent->DesiredVelocity();
    return {Engine::Normalized(desired) == Vec2(0) ? _agent->Velocity() : desired, 0};
}

void PlayerController::SetCurrentDirection(Vec2 direction) {
    _currentDirection = direction;
    OnDirectionChange.Raise({direction, 0});
}

bool PlayerController::DirectionChanged() const {
    // For two unit vectors, 0.98 is the cosine of about 11.5 degrees, so smaller turns go
    // unreported. With no facing yet the product is 0, which counts as changed.
    return glm::dot(Vec2(Engine::Normalized(OptimalVelocity())), CurrentDirection()) < 0.98f;
}

void PlayerController::MoveTo(Vec3 destination, Callback onFinish, Callback onCancel, Callback onDropped) {
    if (_agent->IsEnabled() && _agent->Owner().IsActiveInHierarchy()) {
        // Without a facing, DirectionChanged holds on the next update, so a new travel reports its
        // direction even if it leads the same way as the last.
        _currentDirection.reset();
        _destinationReached = std::move(onFinish);
        _movementCanceled = std::move(onCancel);
        std::swap(_movementDropped, onDropped); // now the replaced travel's
        _travelling = true;
        _agent->SetDestination(destination);
        SetEnabled(true);
    }
    // If the travel could not start, this is still its own callback; otherwise it belongs to the
    // travel just replaced. It runs last, when the new travel is fully set up, so it may safely
    // call MoveTo itself.
    if (onDropped)
        onDropped();
}

void PlayerController::CompleteTravel() {
    EndTravel(_destinationReached);
}

void PlayerController::CancelTravel() {
    if (!IsMoving())
        return;
    // The component is already off when the cancel callback runs; a callback that starts a travel
    // switches it on again through MoveTo.
    Rest();
    EndTravel(_movementCanceled);
}

void PlayerController::EndTravel(Callback& outcome) {
    _agent->ResetPath();
    // The outcome is one of the three members cleared next, so it is moved out first. They are
    // cleared before the call because the callback may start a travel that fills them again.
    const Callback callback = std::move(outcome);
    _destinationReached = _movementCanceled = _movementDropped = nullptr;
    _travelling = false;
    if (callback)
        callback();
    if (!_travelling)
        OnDirectionChange.Raise(Vec3(0));
    // Asked a second time, as a handler of the event above may also have started a travel, which
    // resting would halt.
    if (!_travelling)
        Rest();
}

void PlayerController::Rest() {
    // Disabled before its start, it would not start, and so would not become the current character.
    if (_hasStarted)
        SetEnabled(false);
}

} // namespace Quorvel
