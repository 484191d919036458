/*
 * Follows the input scheme and, while it is the gamepad one, keeps an InteractionDetector parented
 * to the current character and forwards two input actions to it. OnStart and the scheme event lead
 * to EnableSupport or DisableSupport, which add and remove the listeners for character, game state
 * and buttons. _active records the scheme alone, while Active() also asks the Blackboard, and that
 * combined answer switches the detector's object on or off as the character or game state changes.
 */
#include "game/interactions/gamepad/GamepadCompatibility.h"

#include "game/core/Blackboard.h"
#include "game/core/input/InputManager.h"
#include "game/world/characters/PlayerController.h"

namespace Quorvel {

void GamepadCompatibility::Describe(Engine::Type<GamepadCompatibility>& type) {
    type.Field("_interact", &GamepadCompatibility::_interact)
        .Field("_change", &GamepadCompatibility::_change)
        .Field("_detectorTemplate", &GamepadCompatibility::_detectorTemplate)
        .Property("Active", &GamepadCompatibility::Active)
        .Property("InteractionDetector",
                  [](GamepadCompatibility& self) { return Engine::Ref(self.GetInteractionDetector()); })
        .Operation("HandleSchemeChange", &GamepadCompatibility::HandleSchemeChange);
}

bool GamepadCompatibility::Active() const {
    return _active && Blackboard::Instance().IsAvailable();
}

InteractionDetector& GamepadCompatibility::GetInteractionDetector() {
    if (!_interactionDetectorInstance) {
        Engine::SceneObject& copy = Engine::Spawn(_detectorTemplate->Owner(), &Owner());
        _interactionDetectorInstance = copy.Find<InteractionDetector>();
        copy.SetActive(_active);
    }
    return *_interactionDetectorInstance;
}

void GamepadCompatibility::OnStart() {
    InputManager::OnSchemeChanged().Add(this, &GamepadCompatibility::HandleSchemeChange);
    // The event reports later changes, so a gamepad scheme already in force has to be picked up
    // here.
    if (InputManager::Inputs().CurrentScheme() == InputManager::GamepadScheme)
        EnableSupport();
}

void GamepadCompatibility::HandleSchemeChange(const std::string& scheme) {
    if (scheme == InputManager::GamepadScheme)
        EnableSupport();
    else
        DisableSupport();
}

void GamepadCompatibility::EnableSupport() {
    // Returns when support is already on, so a repeated gamepad scheme cannot add the listeners
    // twice and make one press act twice.
    if (std::exchange(_active, true))
        return;
    PlayerController::CurrentChanged().Add(this, &GamepadCompatibility::AssignInteractionDetector);
    Blackboard::Instance().StateChanged.Add(this, &GamepadCompatibility::HandleGameStateChanged);
    _interact->Performed.Add(this, &GamepadCompatibility::RequestInteraction);
    _change->Performed.Add(this, &GamepadCompatibility::RequestChange);
    AssignInteractionDetector();
}

void GamepadCompatibility::DisableSupport() {
    _active = false;
    PlayerController::CurrentChanged().RemoveAll(this);
    Blackboard::Instance().StateChanged.RemoveAll(this);
    _interact->Performed.RemoveAll(this);
    _change->Performed.RemoveAll(this);
    // This makes the detector if none exists yet. It goes back under this object so that it is no
    // longer a child of the character.
    Engine::SceneObject& detector = GetInteractionDetector().Owner();
    detector.SetActive(false);
    detector.SetParent(&Owner());
}

void GamepadCompatibility::AssignInteractionDetector() {
    const PlayerController* character = PlayerController::Current();
    // With no current character the detector is left as it is until CurrentChanged calls again.
    if (!character)
        return;
    Engine::SceneObject& detector = GetInteractionDetector().Owner();
    detector.SetParent(&character->Owner());
    detector.GetTransform().SetLocalPosition(Engine::Vec3(0));
    detector.SetActive(Active());
}

void GamepadCompatibility::HandleGameStateChanged() {
    GetInteractionDetector().Owner().SetActive(Active());
}

void GamepadCompatibility::RequestInteraction() {
    GetInteractionDetector().Interact();
}

void GamepadCompatibility::RequestChange() {
    // The cast drops the fraction, so 1 and -1 step to the next and previous entry, while 0.7
    // gives 0 and keeps the same selection.
    GetInteractionDetector().Cycle(static_cast<int>(_change->Value().x));
}

} // namespace Quorvel
