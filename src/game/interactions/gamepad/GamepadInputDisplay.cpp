/*
 * Shows or hides a picture as the input scheme changes, and fills in the count on the interaction
 * prompt. OnEnable applies the current scheme and then listens for changes until OnDisable.
 * InteractionInputMarker overrides the handler with an empty one, so its visibility is left to its
 * detector.
 */
#include "game/interactions/gamepad/GamepadInputDisplay.h"

#include "game/core/input/InputManager.h"

namespace Quorvel {

void GamepadInputDisplay::Describe(Engine::Type<GamepadInputDisplay>& type) {
    type.Field("_inputImage", &GamepadInputDisplay::_inputImage)
        .Operation("UpdateInputDisplay", &GamepadInputDisplay::UpdateInputDisplay);
}

void GamepadInputDisplay::OnEnable() {
    // The scheme may have changed while this was disabled and not listening, so it is read afresh.
    HandleSchemeChange(InputManager::Inputs().CurrentScheme());
    InputManager::OnSchemeChanged().Add(this, &GamepadInputDisplay::HandleSchemeChange);
}

void GamepadInputDisplay::OnDisable() {
    InputManager::OnSchemeChanged().RemoveAll(this);
}

void GamepadInputDisplay::HandleSchemeChange(const std::string& scheme) {
    _inputImage->Owner().SetActive(scheme == InputManager::GamepadScheme);
}

void InteractionInputMarker::Describe(Engine::Type<InteractionInputMarker>& type) {
    type.Base<GamepadInputDisplay>()
        .Field("_countUI", &InteractionInputMarker::_countUI)
        .Operation("UpdateCountUI", &InteractionInputMarker::UpdateCountUI);
}

void InteractionInputMarker::UpdateCountUI(int count) {
    // A count of 1 hides the label; 2 shows it with the text "2".
    _countUI->Owner().SetActive(count > 1);
    _countUI->SetText(fmt::format("{0}", count));
}

} // namespace Quorvel
