#pragma once

#include "engine/input/InputAction.h"
#include "game/interactions/gamepad/InteractionDetector.h"

namespace Quorvel {

/// While a gamepad is in use, gives the current character an interaction detector and routes the buttons to it.
class GamepadCompatibility final : public Engine::Component {
public:
    static void Describe(Engine::Type<GamepadCompatibility>& type);

    /// Support is on and the game is free.
    bool Active() const;
    /// Made on first use.
    InteractionDetector& GetInteractionDetector();

    void HandleSchemeChange(const std::string& scheme);

private:
    void OnStart() override;

    void EnableSupport();
    void DisableSupport();
    void AssignInteractionDetector();
    void HandleGameStateChanged();
    void RequestInteraction();
    void RequestChange();

    Engine::Ref<Engine::InputAction> _interact, _change;
    Engine::Ref<InteractionDetector> _detectorTemplate;

    bool _active = false;
    Engine::Ref<InteractionDetector> _interactionDetectorInstance;
};

} // namespace Quorvel
