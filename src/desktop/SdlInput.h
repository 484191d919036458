#pragma once

#include "desktop/SdlDisplay.h"
#include "engine/host/Host.h"

#include <memory>
#include <optional>

namespace Desktop {

/// Turns SDL's events into the engine's, and opens each gamepad as it appears.
class SdlInput {
public:
    /// Both must outlive it.
    SdlInput(SdlDisplay& display, std::deque<Engine::InputEvent>& events);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Gamepads that are already plugged in are then announced like any other.
    void OpenGamepads();
    void Handle(const SDL_Event& event);
    void SetCursor(const Engine::Host::Cursor& cursor);

private:
    void MoveMouse(int x, int y);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleGamepadButton(const SDL_ControllerButtonEvent& event);
    void HandleGamepadAxis(const SDL_ControllerAxisEvent& event);
    void RemoveGamepad(SDL_JoystickID gamepad);

    SdlDisplay& _display;
    std::deque<Engine::InputEvent>& _events;
    std::optional<SDL_FingerID> _finger;
    SDL_Cursor* _cursor = nullptr;
    bool _gamepadsOpen = false;
};

} // namespace Desktop
