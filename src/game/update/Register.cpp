/*
 * Adds the update component types to the runtime's type registry, system before tracker.
 */
#include "engine/scene/Runtime.h"
#include "game/update/SimpleUpdateSystem.h"
#include "game/update/SimpleUpdateTracker.h"

namespace Quorvel {

void RegisterUpdate(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<SimpleUpdateSystem>().Add<SimpleUpdateTracker>();
}

} // namespace Quorvel
