/*
 * Runs a wisp's life as pairs of calls around its animations. Activate, Deactivate and the health
 * handler raise the event that begins something; the animator later calls Activated, Deactivated,
 * TookDamage or Died to finish it. Between the two, PreventStateChange can hold the state machine
 * still, so its state does not change in mid-animation. _isActive guards against starting an
 * appearance or a hide twice.
 */
#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

void WispParmeters::Describe(Engine::Type<WispParmeters>& type) {
    type.Field("_health", &WispParmeters::_health)
        .Field("_visibilityDuration", &WispParmeters::_visibilityDuration)
        .Property("Health", &WispParmeters::Health)
        .Property("VisibilityDuration", &WispParmeters::VisibilityDuration);
}

void Wisp::Describe(Engine::Type<Wisp>& type) {
    type.Field("_parameters", &Wisp::_parameters)
        .Property("Health", &Wisp::Health)
        .Property("TimeVisible", &Wisp::TimeVisible)
        .Property("Parameters", &Wisp::_parameters)
        .Property("_isActive", &Wisp::_isActive)
        .Property("State", [](Wisp& self) { return self._stateMachine ? self._stateMachine->StateName() : ""; })
        .Operation("Damage", &Wisp::Damage)
        .Operation("Freeze", &Wisp::Freeze)
        .Operation("SetDamageability", &Wisp::SetDamageability)
        .Operation("DestroyWisp", &Wisp::DestroyWisp)
        .Operation("Activate", &Wisp::Activate)
        .Operation("Deactivate", &Wisp::Deactivate)
        .Operation("Activated", &Wisp::Activated)
        .Operation("Deactivated", &Wisp::Deactivated)
        .Operation("TookDamage", &Wisp::TookDamage)
        .Operation("Died", &Wisp::Died);
}

void Wisp::OnValidate() {
    if (!_parameters)
        throw Engine::Error("_parameters is missing");
}

void Wisp::OnCreate() {
    _healthHandler.emplace(_parameters->Health());
    _healthHandler->OnTakesDamage.Add(this, [this] { OnTakesDamage.Raise(Health()); });
    _healthHandler->OnDies.Add(this, [this] {
        // Cleared before listeners hear of the death, so a later Deactivate starts no hide and
        // Freeze does nothing.
        _isActive = false;
        OnDies.Raise(*this);
    });
}

void Wisp::OnUpdate() {
    _timeVisible += Engine::Time::Delta();
    if (_stateMachine)
        _stateMachine->Update();
}

float Wisp::Health() const {
    // Before OnCreate there is no handler, so the full health comes from the parameters.
    return _healthHandler ? _healthHandler->Health() : _parameters->Health();
}

void Wisp::Damage(float amount) {
    if (_healthHandler)
        _healthHandler->Damage(amount);
}

void Wisp::Freeze() {
    // A wisp that is hiding or dead is not locked here. TookDamage lifts the lock when the hit has
    // played out.
    if (_isActive)
        PreventStateChange(true);
}

void Wisp::ComeOutAt(Engine::SceneObject& place) {
    _place = place;
    _placedAt = place.GetTransform().Position();
    GetTransform().SetPosition(_placedAt);
}

void Wisp::OnLateUpdate() {
    // Late, so that a pipe that the layout moves this frame is already in its new place.
    if (!_place)
        return;
    const Engine::Vec3 at = _place->GetTransform().Position();
    if (at == _placedAt)
        return;
    // Adds just the pipe's movement, which keeps any offset the wisp has gained since it came out.
    // If the pipe goes from x 3 to x 5, a wisp at 3.5 goes to 5.5.
    GetTransform().SetPosition(GetTransform().Position() + at - _placedAt);
    _placedAt = at;
}

void Wisp::SetDamageability(bool value) {
    if (_healthHandler)
        _healthHandler->Damageable = value;
}

void Wisp::DestroyWisp() {
    Engine::Destroy(Owner());
}

void Wisp::PreventStateChange(bool prevent) {
    if (_stateMachine)
        _stateMachine->PreventStateChange = prevent;
}

void Wisp::Activate() {
    // The exchange sets the flag and tests its old value at once, so a repeated call raises no
    // second event.
    if (std::exchange(_isActive, true))
        return;
    _timeVisible = 0;
    OnActivates.Raise(*this);
    // Locked after the event, so listeners to OnActivates can still change the state; from here
    // ChangeState is ignored until Activated.
    PreventStateChange(true);
}

void Wisp::Deactivate() {
    if (!std::exchange(_isActive, false))
        return;
    OnDeactivates.Raise(*this);
    PreventStateChange(true);
}

void Wisp::Activated() {
    // Starts the clock again, so the time the appearance took does not count towards the time
    // visible.
    _timeVisible = 0;
    OnActivated.Raise(*this);
    PreventStateChange(false);
}

void Wisp::Deactivated() {
    PreventStateChange(false);
    OnDeactivated.Raise(*this);
    // Last, after listeners have run. Switching the object off also runs OnDisable, and enabling
    // it again starts the next appearance through OnEnable.
    Owner().SetActive(false);
}

void Wisp::TookDamage() {
    // Unlocked before the event, so a listener can change the state straight away.
    PreventStateChange(false);
    OnTookDamage.Raise(Health());
}

void Wisp::Died() {
    OnDied.Raise(*this);
}

} // namespace Quorvel
