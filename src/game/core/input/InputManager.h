#pragma once

#include "engine/input/PlayerInput.h"

namespace Quorvel {

/// Owns the player's input, and tells the game when they change between pointing and a gamepad.
class InputManager final : public Engine::Component {
public:
    static constexpr std::string_view PointAndClickScheme = "PointAndClick", GamepadScheme = "Gamepad";

    static void Describe(Engine::Type<InputManager>& type);

    // These two throw when there is no input manager.
    static Engine::PlayerInput& Inputs();
    /// Seconds between two points of a held pointer, and between two hops of the stick.
    static float InputInterval();

    /// With the new scheme's name.
    static Engine::Event<const std::string&>& OnSchemeChanged();
    static void EnableActionMap(const std::string& map);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    void HandleControlsChange(Engine::PlayerInput& inputs);

    Engine::Ref<Engine::PlayerInput> _inputs;
    float _inputInterval = 0.1f;
    std::string _currentScheme;
};

} // namespace Quorvel
