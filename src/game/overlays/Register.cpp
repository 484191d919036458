#include "engine/scene/Runtime.h"
#include "game/overlays/GUIEventDispatcher.h"

namespace Quorvel {

void RegisterOverlays(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<KR::Utils::GUIEventDispatcher>();
}

} // namespace Quorvel
