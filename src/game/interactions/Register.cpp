/*
 * Makes the node types, the actor interaction and the gamepad components known to the runtime,
 * grouped by what they deal with.
 */
#include "engine/scene/Runtime.h"
#include "game/interactions/ActorInteraction.h"
#include "game/interactions/CutsceneNodes.h"
#include "game/interactions/FlowNodes.h"
#include "game/interactions/MoveToNodeData.h"
#include "game/interactions/SceneNodes.h"
#include "game/interactions/StoryNodes.h"
#include "game/interactions/VariableNodes.h"
#include "game/interactions/gamepad/GamepadCompatibility.h"

namespace Quorvel {

void RegisterInteractions(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<DebugNodeData>().Add<GraphReaderNodeData>().Add<EventHandlerNodeData>();
    types.Add<SceneNodeData>().Add<PreviousSceneCheckNodeData>().Add<SetActiveNodeData>().Add<SetPositionNodeData>();
    types.Add<EncounterSetterNodeData>().Add<EncounterCheckNodeData>();
    types.Add<InventoryNodeData>().Add<InventoryCheckNodeData>();
    types.Add<VariableOperatorNodeData>().Add<VariableCheckNodeData>();
    // TimelineNodeData, the base of the first two, is not added: it leaves Execute to them and
    // cannot be created itself.
    types.Add<PlayTimelineNodeData>().Add<RandomTimelineNodeData>().Add<StickerNodeData>();
    // The base of ActorInteraction, InteractionComponent, is added in RegisterGraphs.
    types.Add<ActorInteraction>().Add<MoveToNodeData>();
    types.Add<GamepadCompatibility>()
        .Add<InteractionDetector>()
        .Add<GamepadInputDisplay>()
        .Add<InteractionInputMarker>();
}

} // namespace Quorvel
