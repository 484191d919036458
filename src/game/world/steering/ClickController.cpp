/*
 * Turns pointer presses into world positions and raises them through OnInputReceived, limited to
 * one per input interval. OnUpdate repeats the press on every frame while _mouseDown is set, and
 * PointerDown can also be invoked as an operation; both meet the same checks.
 */
#include "game/world/steering/ClickController.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/render/Camera.h"
#include "game/core/Blackboard.h"
#include "game/core/input/EventSystemSetup.h"
#include "game/core/input/InputManager.h"

namespace Quorvel {

void ClickController::Describe(Engine::Type<ClickController>& type) {
    type.Property("Current", [](ClickController&) { return Engine::Ref(Current()); })
        .Operation("PointerDown", &ClickController::PointerDown);
}

void ClickController::OnCreate() {
    // The first controller created stays current, and later ones only log a warning.
    if (Current())
        Engine::Log::Warning("There are multiple ClickController in the scene(s)");
    else
        Engine::Single<ClickController>() = this;
}

void ClickController::OnStart() {
    EventSystemSetup::Ensure2DEventSystem();
}

void ClickController::OnUpdate() {
    if (_mouseDown)
        PointerDown();
}

void ClickController::PointerDown() {
    const Blackboard& blackboard = Blackboard::Instance();
    // With an interval of 0.2, a press accepted at 10 blocks others up to and including 10.2.
    if (!blackboard.IsAvailable() || blackboard.GameplayPaused() || _nextAllowedInputTime >= Engine::Time::Now())
        return;
    const Engine::PointerEventSystem* pointer = Engine::PointerEventSystem::Current();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!pointer || !camera || !pointer->IsPointerOverObject())
        return;
    // The interval starts only with an accepted press, and before the event, so a listener that
    // calls PointerDown again is held back by a positive interval.
    _nextAllowedInputTime = Engine::Time::Now() + InputManager::InputInterval();
    OnInputReceived.Raise(camera->ScreenToWorld(Engine::Service<Engine::Input>().PointerPosition()));
}

} // namespace Quorvel
