/*
 * Makes the graph types known to the runtime, with GraphAsset and GraphComponent added ahead of
 * the container and component whose Describe names them as base.
 */
#include "engine/scene/Runtime.h"
#include "game/graphs/EncounterContainer.h"
#include "game/graphs/InteractionComponent.h"
#include "game/graphs/InteractionContainer.h"
#include "game/graphs/SceneSetup.h"

namespace Quorvel {

void RegisterGraphs(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<BasicNodeData>().Add<SampleNodeData>().Add<GraphAsset>().Add<GraphComponent>();
    types.Add<InteractionComponent>().Add<InteractionContainer>().Add<SceneSetup>().Add<NamedEventHandler>();
    types.Add<EncounterNodeData>().Add<EncounterContainer>();
}

} // namespace Quorvel
