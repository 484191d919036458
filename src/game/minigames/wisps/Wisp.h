#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/ScriptableVariables.h"
#include "game/minigames/wisps/HealthHandler.h"
#include "game/minigames/wisps/StateMachine.h"

namespace Quorvel {

class WispParmeters final : public Engine::Asset {
public:
    static void Describe(Engine::Type<WispParmeters>& type);

    float Health() const { return _health; }
    float VisibilityDuration() const { return _visibilityDuration; }

private:
    float _health = 0;
    float _visibilityDuration = 0; // seconds
};

/// A creature that comes out when its object is activated, and deactivates it once it has hidden again.
class Wisp : public Engine::Component, public IDamageable, public IFreezable {
public:
    static void Describe(Engine::Type<Wisp>& type);

    /// Full until it first comes out.
    float Health() const override;
    /// Seconds since its last appearance began or finished.
    float TimeVisible() const { return _timeVisible; }
    const WispParmeters& Parameters() const { return *_parameters; }

    void Damage(float amount) override;
    /// Keeps it in its state until the coming hit has played out.
    void Freeze() override;
    void SetDamageability(bool value);
    void DestroyWisp();
    /// Puts it where `place` is, and keeps it there when the layout moves the place, as a turn of the screen does.
    void ComeOutAt(Engine::SceneObject& place);

    /// Starts an appearance, unless it is out.
    virtual void Activate();
    /// Starts a hide, if it is out.
    virtual void Deactivate();

    // Its animator reports the end of each animation with these.
    void Activated();
    void Deactivated();
    void TookDamage();
    void Died();

    // In pairs: when it happens, and when its animation has finished. Damage carries the health that is left.
    Engine::Event<Wisp&> OnActivates, OnActivated;
    Engine::Event<Wisp&> OnDeactivates, OnDeactivated;
    Engine::Event<float> OnTakesDamage, OnTookDamage;
    Engine::Event<Wisp&> OnDies, OnDied;

protected:
    Wisp() = default;

    /// A kind builds its state machine after this.
    void OnCreate() override;
    void OnEnable() override { Activate(); }
    void PreventStateChange(bool prevent);

    std::optional<HealthHandler> _healthHandler;
    std::optional<StateMachine<Wisp>> _stateMachine;
    float _timeVisible = 0;
    bool _isActive = false; // from the start of an appearance to the start of a hide, or its death

private:
    void OnValidate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { _isActive = false; }

    Engine::Ref<WispParmeters> _parameters;
    Engine::Ref<Engine::SceneObject> _place; // the pipe it last came out of
    Engine::Vec3 _placedAt{0};               // where that pipe was when last followed
};

using Wisps = std::vector<Engine::Ref<Wisp>>;

/// The living population, which the spawner phases fill and the king watches.
class WispList final : public ScriptableList<Wisp> {};

} // namespace Quorvel
