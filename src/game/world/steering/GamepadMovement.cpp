/*
 * Sends the current character toward the stick's direction while this component is enabled, which
 * scheme and character changes decide. Each push sets a time before which a steady push sends
 * nothing more, and a release cancels the travel. Without a character, or while gameplay is
 * paused, the stick is not read.
 */
#include "game/world/steering/GamepadMovement.h"

#include "game/core/Blackboard.h"
#include "game/core/input/InputManager.h"
#include "game/world/characters/PlayerController.h"

namespace Quorvel {

namespace {

constexpr float Overshoot = 0.05f;    // seconds of walking
constexpr float SameDirection = 0.9f; // the cosine above which a push carries on the last

} // namespace

void GamepadMovement::Describe(Engine::Type<GamepadMovement>& type) {
    type.Field("_moveInput", &GamepadMovement::_moveInput)
        .Property("Controller", [](GamepadMovement&) { return Engine::Ref(PlayerController::Current()); })
        .Operation("HandleControlChange", &GamepadMovement::HandleControlChange)
        .Operation("HandleCharacterChanged", &GamepadMovement::HandleCharacterChanged);
}

void GamepadMovement::OnCreate() {
    InputManager::OnSchemeChanged().Add(this, &GamepadMovement::HandleControlChange);
    PlayerController::CurrentChanged().Add(this, &GamepadMovement::HandleCharacterChanged);
}

void GamepadMovement::OnStart() {
    HandleControlChange(InputManager::Inputs().CurrentScheme());
}

void GamepadMovement::HandleControlChange(const std::string& scheme) {
    SetEnabled(scheme == InputManager::GamepadScheme);
}

void GamepadMovement::OnUpdate() {
    PlayerController* controller = PlayerController::Current();
    const Blackboard& blackboard = Blackboard::Instance();
    if (!controller || !blackboard.IsAvailable() || blackboard.GameplayPaused())
        return;
    const float interval = InputManager::InputInterval();
    const double now = Engine::Time::Now();
    const Engine::Vec2 direction = Engine::Normalized(_moveInput->Value());

    // The old value tells a release from a stick at rest, so travel is cancelled once and not on
    // every idle frame.
    const bool wasMoving = std::exchange(_moving, direction != Engine::Vec2(0));
    if (!_moving) {
        if (wasMoving) {
            controller->CancelTravel();
            _nextAllowedInputTime = now + interval;
        }
        return;
    }
    // A cosine of 0.9 is about 26 degrees. The direction is replaced only on a sharper turn, so a
    // slow turn adds up until it passes that angle. It starts as zero, whose product of 0 lets the
    // first push through.
    if (glm::dot(direction, _previousDirection) < SameDirection)
        _previousDirection = direction;
    else if (now <= _nextAllowedInputTime)
        return;
    _nextAllowedInputTime = now + interval;
    // With an interval of 0.2 and a speed of 4, the hop is 4 * 0.25 = 1 unit, of which 0.8 is
    // walked when the next is due.
    const Engine::Vec2 hop = direction * (interval + Overshoot) * controller->Agent().speed;
    controller->MoveTo({Engine::Vec2(controller->GetTransform().Position()) + hop, 0});
}

} // namespace Quorvel
