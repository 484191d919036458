/*
 * Adds this folder's component types to the runtime's type registry, together with
 * SkeletonVariatorNodeData, the graph node that SkeletonVariator runs. The registry is taken by
 * reference, so the additions reach the runtime's own.
 */
#include "engine/scene/Runtime.h"
#include "game/world/skeletons/BoneConstraint.h"
#include "game/world/skeletons/CustomBoneFollower.h"
#include "game/world/skeletons/PartsRendererCustomMaterials.h"
#include "game/world/skeletons/SkeletonAnimationManipulator.h"
#include "game/world/skeletons/SkeletonEventHandler.h"
#include "game/world/skeletons/SkeletonVariator.h"

namespace Quorvel {

void RegisterSkeletonComponents(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<SkeletonAnimationManipulator>().Add<SkeletonEventHandler>();
    types.Add<SkeletonVariator>().Add<SkeletonVariatorNodeData>();
    types.Add<BoneConstraint>().Add<CustomBoneFollower>().Add<PartsRendererCustomMaterials>();
}

} // namespace Quorvel
