/*
 * Turns each SDL event into entries at the back of a queue that belongs to someone else, so the
 * order of pushes here is the order in which the engine sees things happen. Handle picks a helper
 * by event type, and events it does not know are dropped. Mouse and finger positions both end up
 * in the display's pixels. Between events it remembers the finger that points, the cursor it made
 * and whether the gamepad subsystem was started.
 */
#include "desktop/SdlInput.h"

#include <algorithm>
#include <utility>

namespace Desktop {

using Engine::Device;
using Engine::InputEvent;
using Engine::Vec2;

namespace {

// In the order of the engine's names for them.
constexpr std::array<SDL_Keycode, Engine::KeyNames.size()> NamedKeys{
    SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE, SDLK_TAB,  SDLK_BACKSPACE, SDLK_DELETE,
    SDLK_HOME,   SDLK_END,    SDLK_UP,    SDLK_DOWN, SDLK_LEFT,      SDLK_RIGHT};
// A button's place in this list is its only link to its name: one found at index 4 gets the
// engine's name at index 4. The two lists must change together.
constexpr std::array<int, Engine::GamepadButtons.size()> NamedButtons{SDL_CONTROLLER_BUTTON_A,
                                                                      SDL_CONTROLLER_BUTTON_B,
                                                                      SDL_CONTROLLER_BUTTON_X,
                                                                      SDL_CONTROLLER_BUTTON_Y,
                                                                      SDL_CONTROLLER_BUTTON_BACK,
                                                                      SDL_CONTROLLER_BUTTON_START,
                                                                      SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                      SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                      SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                                      SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                                      SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                                      SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

std::string KeyName(SDL_Keycode key) {
    // SDL's codes for letters and digits are their characters, so SDLK_a gives "a". Keypad digits
    // have other codes and fall through.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return {static_cast<char>(key)};
    // Keypad Enter takes Return's name, so one binding serves both. A key outside the list is
    // named by its number: a comma, code 44, becomes "44".
    const auto named = std::ranges::find(NamedKeys, key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    // A key that nothing can bind to still counts as a key.
    return named == NamedKeys.end() ? std::to_string(key) : std::string(Engine::KeyNames[named - NamedKeys.begin()]);
}

} // namespace

SdlInput::SdlInput(SdlDisplay& display, std::deque<InputEvent>& events) : _display(display), _events(events) {
    // Otherwise SDL would also report a touch as mouse events, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0"); // prompts show where a button is, not its letter
}

SdlInput::~SdlInput() {
    // An empty cursor brings back the default one and frees the one made here.
    SetCursor({});
    // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
    // quit.
    if (_gamepadsOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenGamepads() {
    // Without the subsystem, the pointer remains.
    if (!_gamepadsOpen)
        _gamepadsOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
    case SDL_MOUSEWHEEL:
        return _events.push_back({Device::Mouse, "scroll", {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    // The typed text travels in the place of the control's name; the kind tells the two apart.
    case SDL_TEXTINPUT: return _events.push_back({Device::Keyboard, event.text.text, Vec2(0), InputEvent::Kind::Text});
    // Here `which` is a device index, while in the removal event it is an instance ID. SDL sends a
    // controller's buttons and axes only once it is open.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: return RemoveGamepad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return HandleGamepadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return HandleGamepadAxis(event.caxis);
    default: return;
    }
}

// SDL gives the mouse in points: at 2 pixels per point, (100, 50) becomes (200, 100).
void SdlInput::MoveMouse(int x, int y) {
    _events.push_back({Device::Mouse, "position", Vec2(x, y) * _display.PixelsPerPoint()});
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    constexpr std::array names{"leftButton", "middleButton", "rightButton"};
    // SDL numbers left, middle and right 1 to 3, which become indexes 0 to 2. Side buttons stop
    // here, as they would read past the names.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT)
        return;
    // The position goes first, so that the press is taken where it happened and not where the
    // mouse was last seen.
    MoveMouse(event.x, event.y);
    _events.push_back(InputEvent::Button(Device::Mouse, names[event.button - SDL_BUTTON_LEFT], event.state));
}

// The newest finger points, so that a hand resting on the screen does not block the other.
void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    const auto press = [&](bool down) {
        _events.push_back(InputEvent::Button(Device::Touchscreen, "primaryTouch/press", down));
        _finger = down ? std::optional(event.fingerId) : std::nullopt;
    };
    const bool lands = event.type == SDL_FINGERDOWN;
    // Moves and lifts count only for the finger that points; with none remembered, the comparison
    // is true and they are dropped. If B lands while A is down, A's later events are ignored, and
    // after B lifts, A must land again to point.
    if (lands ? SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT : _finger != event.fingerId)
        return; // a trackpad's fingers move the mouse instead
    // The old finger is released before the new position is sent, or its press would seem to be
    // dragged across to the new finger.
    if (lands && _finger)
        press(false);
    // SDL gives fingers as fractions of the window: (0.5, 0.5) at 1280 by 720 becomes (640, 360).
    _events.push_back({Device::Touchscreen, "primaryTouch/position", Vec2(event.x, event.y) * _display.Size()});
    if (event.type != SDL_FINGERMOTION)
        press(lands);
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& event) {
    _events.push_back(InputEvent::Button(Device::Keyboard, KeyName(event.keysym.sym), event.state));
    // The entry just pushed is relabelled, so that a held key can be told from a fresh press.
    if (event.repeat)
        _events.back().kind = InputEvent::Kind::KeyRepeat;
}

void SdlInput::HandleGamepadButton(const SDL_ControllerButtonEvent& event) {
    if (const auto named = std::ranges::find(NamedButtons, event.button); named != NamedButtons.end())
        _events.push_back(
            InputEvent::Button(Device::Gamepad, Engine::GamepadButtons[named - NamedButtons.begin()], event.state));
}

void SdlInput::HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(event.which);
    // The sticks are axes 0 to 3; the triggers come after them and are left out.
    if (!gamepad || event.axis > SDL_CONTROLLER_AXIS_RIGHTY)
        return;
    // Axis 3 gives stick 1, whose pair is axes 2 and 3. An event carries one axis, so both are
    // read afresh to send the stick whole.
    const int stick = event.axis / 2;
    const auto axis = [&](int offset) {
        const Sint16 raw = SDL_GameControllerGetAxis(gamepad, static_cast<SDL_GameControllerAxis>(2 * stick + offset));
        return static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX;
    };
    // SDL's vertical axis grows downwards; the minus makes up positive.
    _events.push_back({Device::Gamepad, std::string(Engine::GamepadSticks[stick]), {axis(0), -axis(1)}});
}

void SdlInput::RemoveGamepad(SDL_JoystickID gamepad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(gamepad));
    for (const std::string_view stick : Engine::GamepadSticks)
        _events.push_back({Device::Gamepad, std::string(stick)});
    // No record is kept of which buttons were down, so each is released, held or not.
    for (const std::string_view button : Engine::GamepadButtons)
        _events.push_back(InputEvent::Button(Device::Gamepad, button, false));
}

void SdlInput::SetCursor(const Engine::Host::Cursor& cursor) {
    SDL_Cursor* made = nullptr;
    if (!cursor.pixels.empty()) {
        // The surface borrows the caller's pixels, 4 bytes each, so freeing it below leaves them
        // alone.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Engine::Color32*>(cursor.pixels.data()), cursor.width,
                                               cursor.height, 32, cursor.width * 4, SDL_PIXELFORMAT_RGBA32);
        // SDL refuses a hotspot outside the image: with a width of 32, an x of 40 becomes 31.
        made = SDL_CreateColorCursor(surface, std::clamp(static_cast<int>(cursor.hotspot.x), 0, cursor.width - 1),
                                     std::clamp(static_cast<int>(cursor.hotspot.y), 0, cursor.height - 1));
        SDL_FreeSurface(surface);
    }
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    // The old cursor is freed only after another has taken its place on screen. If making one
    // failed, null is kept and the default shows.
    SDL_FreeCursor(std::exchange(_cursor, made));
}

} // namespace Desktop
