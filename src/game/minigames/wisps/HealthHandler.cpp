/*
 * Lowers a health value no further than 0, then reports the hit as hurt or death.
 */
#include "game/minigames/wisps/HealthHandler.h"

#include <algorithm>

namespace Quorvel {

void HealthHandler::Damage(float damage) {
    if (!Damageable)
        return;
    _health = std::max(_health - damage, 0.f);
    (_health > 0 ? OnTakesDamage : OnDies).Raise();
}

} // namespace Quorvel
