/*
 * Adds the walking interactions' component and node types to the runtime's type registry;
 * InteractionDetector, GamepadInputDisplay and InteractionInputMarker arrive through the includes
 * of GamepadCompatibility.h.
 */
#include "engine/scene/Runtime.h"
#include "game/interactions/ActorInteraction.h"
#include "game/interactions/MoveToNodeData.h"
#include "game/interactions/gamepad/GamepadCompatibility.h"

namespace Quorvel {

void RegisterWalking(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<ActorInteraction>().Add<MoveToNodeData>();
    types.Add<GamepadCompatibility>()
        .Add<InteractionDetector>()
        .Add<GamepadInputDisplay>()
        .Add<InteractionInputMarker>();
}

} // namespace Quorvel
