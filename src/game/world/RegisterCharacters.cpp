/*
 * Adds the character and steering component types to the runtime's type collection, in chained
 * calls, so that a caller needs just this one function.
 */
#include "engine/scene/Runtime.h"
#include "game/world/characters/CharacterFollower.h"
#include "game/world/characters/CharacterGraphicController.h"
#include "game/world/steering/ClickController.h"
#include "game/world/steering/GamepadMovement.h"

namespace Quorvel {

void RegisterCharacters(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<PlayerController>().Add<CharacterGraphicController>().Add<CharacterFollower>();
    types.Add<ClickController>().Add<GamepadMovement>();
}

} // namespace Quorvel
