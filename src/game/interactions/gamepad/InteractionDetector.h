#pragma once

#include "engine/physics/Collider.h"
#include "game/interactions/gamepad/GamepadInputDisplay.h"

namespace Quorvel {

/// Collects the interactions that its trigger touches, keeps one selected and puts a prompt over it.
class InteractionDetector final : public Engine::Component, public Engine::TriggerHandler {
public:
    static void Describe(Engine::Type<InteractionDetector>& type);

    /// Starts the selected interaction, when there is one.
    void Interact();
    /// Moves the selection that many places, wrapping round both ways.
    void Cycle(int increment);
    /// Made on first use, on a canvas of its own.
    InteractionInputMarker& Marker();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSelectedInteractible(Engine::Ref<Engine::Collider> collider);
    void UpdateCount();

    std::string _detectedTag = "Interactable";
    Engine::Ref<InteractionInputMarker> _markerTemplate;
    Engine::Vec2 _markerPosition{0.5f, 1}; // fractions of the selected collider's bounds

    std::vector<Engine::Ref<Engine::Collider>> _interactables; // as they entered
    Engine::Ref<Engine::Collider> _selectedInteractible;
    Engine::Ref<InteractionInputMarker> _markerInstance;
};

} // namespace Quorvel
