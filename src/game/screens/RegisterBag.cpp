/*
 * Adds the StorageUI type alone, which RegisterScreens also adds.
 */
#include "engine/scene/Runtime.h"
#include "game/screens/bag/StorageUI.h"

namespace Quorvel {

void RegisterBag(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<StorageUI>();
}

} // namespace Quorvel
