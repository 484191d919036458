/*
 * Raycasts at the pointer on each update and keeps the hits, which Info turns into text for both
 * the overlay and the _info property.
 */
#include "game/overlays/PointerDebugger.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEventSystem.h"
#include "game/core/input/EventSystemSetup.h"

namespace Quorvel {

void PointerDebugger::Describe(Engine::Type<PointerDebugger>& type) {
    type.Property("_info", &PointerDebugger::Info);
}

void PointerDebugger::OnStart() {
    EventSystemSetup::Ensure2DEventSystem();
}

void PointerDebugger::OnUpdate() {
    Engine::PointerEventSystem::Raycast(Engine::Service<Engine::Input>().PointerPosition(), _raycastResults);
}

std::string PointerDebugger::Info() const {
    std::string info;
    // Two hits read "Button > Panel"; one without an object is skipped, separator included.
    for (const Engine::PointerHit& hit : _raycastResults)
        if (hit.object)
            info += (info.empty() ? "" : " > ") + hit.object->Name();
    return info;
}

} // namespace Quorvel
