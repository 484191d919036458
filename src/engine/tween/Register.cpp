/*
 * Hooks the stepping of all tweens into the Animate phase.
 */
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"

namespace Engine {

void RegisterTween(Runtime& runtime) {
    runtime.AddStep(Phase::Animate, [] { Service<Tweens>().Step(); });
}

} // namespace Engine
