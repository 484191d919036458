/*
 * Exposes the scene's shared references to content, and finds their holder by a new scene search
 * at each call.
 */
#include "game/minigames/wisps/WASManager.h"

#include "engine/scene/Scenes.h"

namespace Quorvel {

void WASManager::Describe(Engine::Type<WASManager>& type) {
    type.Field("King", &WASManager::King)
        .Field("HitZones", &WASManager::HitZones)
        .Field("KingPipes", &WASManager::KingPipes);
}

WASManager& WASManager::Find() {
    return *Engine::Ref(Engine::FindFirst<WASManager>());
}

} // namespace Quorvel
