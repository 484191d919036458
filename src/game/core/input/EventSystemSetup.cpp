/*
 * Gives the main camera, if there is one, a collider raycaster, and the scene a pointer event
 * system, each only where none is found.
 */
#include "game/core/input/EventSystemSetup.h"

#include "engine/input/PointerEventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace Quorvel {

void EventSystemSetup::Ensure2DEventSystem() {
    if (const Engine::Camera* camera = Engine::Camera::Main();
        camera && !camera->Owner().Find<Engine::ColliderRaycaster>())
        camera->Owner().Add<Engine::ColliderRaycaster>();
    if (!Engine::FindFirst<Engine::PointerEventSystem>())
        Engine::NewObject("EventSystem").Add<Engine::PointerEventSystem>();
}

} // namespace Quorvel
