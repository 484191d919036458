#pragma once

#include "engine/core/Event.h"
#include "game/minigames/wisps/Targets.h"

namespace Quorvel {

class HealthHandler final : public IDamageable {
public:
    explicit HealthHandler(float maxHealth) : _health(maxHealth), _maxHealth(maxHealth) {}

    float Health() const override { return _health; }
    /// Ignored unless `Damageable`.
    void Damage(float damage) override;
    void Reset() { _health = _maxHealth; }

    bool Damageable = false;
    /// A hit raises one or the other.
    Engine::Event<> OnDies, OnTakesDamage;

private:
    float _health, _maxHealth;
};

} // namespace Quorvel
