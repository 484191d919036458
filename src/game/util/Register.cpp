/*
 * Registers this folder's components and assets with the runtime, then tells the save store which
 * of their properties, and of some engine types, to keep.
 */
#include "engine/scene/Runtime.h"
#include "engine/store/SaveStore.h"
#include "game/util/DirectorExtension.h"
#include "game/util/LineRendererUtils.h"
#include "game/util/LocaleDescription.h"
#include "game/util/LocalizationEvent.h"
#include "game/util/RandomTriggers.h"
#include "game/util/RuntimePlatformEventTrigger.h"
#include "game/util/SaveAdapters.h"
#include "game/util/StringSequencer.h"
#include "game/util/TimedTriggers.h"
#include "game/util/TransformManipulator.h"

namespace Quorvel {

void RegisterUtil(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    // The base goes in ahead of the triggers whose descriptions name it as their base.
    types.Add<TimedTriggerBase>().Add<TimedTrigger>().Add<RandomChronoTrigger>();
    // Lives in another namespace but is built on the same base as the triggers above.
    types.Add<Pravik::TimeUtils::RandomTimedEvent>();
    types.Add<LineRendererUtils>().Add<LocalizationEvent>().Add<RuntimePlatformEventTrigger>();
    types.Add<RandomTrigger>().Add<RandomPositionBetweenPoints>().Add<TransformManipulator>();
    types.Add<StringSequencer>().Add<LocaleDescription>();
    types.Add<TimelineUtils>().Add<DirectorManipulator>();

    // The store is a global service, not part of the runtime passed in.
    auto& store = Engine::Service<Engine::SaveStore>();
    store.AddAdapter<TransformSaveAdapter>();
    store.AddAdapter<LineRendererSaveAdapter>();
    store.AddAdapter<LineRendererUtilsSaveAdapter>();
    store.AddAdapter<PolygonCollider2DSaveAdapter>();
    store.AddAdapter<SkeletonAnimationSaveAdapter>();
}

} // namespace Quorvel
