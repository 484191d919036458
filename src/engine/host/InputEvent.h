#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {

enum class Device { Mouse, Touchscreen, Keyboard, Gamepad };

/// One thing that the player did. Controls go by the names that bindings use:
///   Mouse        position, scroll, leftButton, middleButton, rightButton
///   Touchscreen  primaryTouch/position, primaryTouch/press
///   Keyboard     a lower-case letter, a digit or one of `KeyNames`
///   Gamepad      one of `GamepadButtons` or `GamepadSticks`; all gamepads act as one
struct InputEvent {
    enum class Kind {
        Change,    // a control has a new value
        KeyRepeat, // a held key strikes again
        Text,      // `control` holds what was typed, in UTF-8
    };

    static InputEvent Button(Device device, std::string_view control, bool down) {
        return {device, std::string(control), {down ? 1 : 0, 0}};
    }

    Device device = Device::Mouse;
    std::string control;
    /// A button has 0 or 1 in x. A position is in pixels from the top left. A stick runs from -1 to 1, y up.
    Vec2 value{0};
    Kind kind = Kind::Change;
};

inline constexpr auto KeyNames =
    std::to_array<std::string_view>({"enter", "escape", "space", "tab", "backspace", "delete", "home", "end", "upArrow",
                                     "downArrow", "leftArrow", "rightArrow"});
inline constexpr auto GamepadButtons = std::to_array<std::string_view>(
    {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "select", "start", "leftShoulder", "rightShoulder",
     "dpad/up", "dpad/down", "dpad/left", "dpad/right"});
inline constexpr auto GamepadSticks = std::to_array<std::string_view>({"leftStick", "rightStick"});

} // namespace Engine
