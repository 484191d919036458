/*
 * Makes the overlay panels known to the runtime by adding them to its type registry in one chain.
 */
#include "engine/scene/Runtime.h"
#include "game/overlays/GUIEventDispatcher.h"
#include "game/overlays/PointerDebugger.h"
#include "game/overlays/SkeletonAnimationDebug.h"

namespace Quorvel {

void RegisterOverlays(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<SkeletonAnimationDebug>().Add<PointerDebugger>().Add<KR::Utils::GUIEventDispatcher>();
}

} // namespace Quorvel
