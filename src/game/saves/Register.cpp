/*
 * Adds the save manager and two profile-related handle types to the runtime's types.
 */
#include "engine/scene/Runtime.h"
#include "game/saves/ProfileHandles.h"
#include "game/saves/SaveManager.h"

namespace Quorvel {

void RegisterSaves(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<SaveManager>().Add<GameCompletionHandle>().Add<ProfileHandle>();
}

} // namespace Quorvel
