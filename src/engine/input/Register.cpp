/*
 * Adds the input types to the runtime, along with a step that passes the host's events on to game
 * actions and pointer events.
 */
#include "engine/host/Host.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/input/PointerTrigger.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterInput(Runtime& runtime) {
    Types& types = runtime.GetTypes();
    types.Add<InputAction>().Add<InputActions>().Add<PlayerInput>();
    types.Add<PointerEventSystem>().Add<ColliderRaycaster>().Add<PointerTrigger>();

    runtime.AddStep(Phase::Input, [] {
        auto& input = Service<Input>();
        // This comes first, so that both steps below read the events of this frame.
        input.Take(GetHost().inputEvents);
        if (PlayerInput* player = PlayerInput::Current())
            player->Step(input);
        if (PointerEventSystem* pointer = PointerEventSystem::Current())
            pointer->Step(input);
    });
}

} // namespace Engine
