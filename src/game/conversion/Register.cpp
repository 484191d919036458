/*
 * Adds SaveMoulinette to the type registry of the given runtime.
 */
#include "engine/scene/Runtime.h"
#include "game/conversion/SaveMoulinette.h"

namespace Quorvel {

void RegisterConversion(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<SaveMoulinette>();
}

} // namespace Quorvel
