/*
 * Adds the input manager, the action binder and the cursor handler to the runtime's types in one
 * call.
 */
#include "engine/scene/Runtime.h"
#include "game/core/input/CursorIconHandler.h"
#include "game/core/input/InputBinder.h"
#include "game/core/input/InputManager.h"

namespace Quorvel {

void RegisterControls(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<InputManager>().Add<InputBinder>().Add<CursorIconHandler>();
}

} // namespace Quorvel
