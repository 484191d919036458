#pragma once

#include "engine/input/InputAction.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// Turns the stick into short hops of the current character, each aimed a little beyond where the next one begins.
class GamepadMovement final : public Engine::Component {
public:
    static void Describe(Engine::Type<GamepadMovement>& type);

    void HandleControlChange(const std::string& scheme);
    void HandleCharacterChanged() { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::InputAction> _moveInput;
    bool _moving = false;
    Engine::Vec2 _previousDirection{0};
    double _nextAllowedInputTime = 0;
};

} // namespace Quorvel
