/*
 * Turns a queue of device events into state that can be polled for one frame. `Take` clears what
 * lasts a single frame, then applies events from the front until `MustWait` holds one back; the
 * rest stay in the caller's queue for a later call. `Apply` sorts them by kind and control name
 * into pointer, stick and button handling, which write to one shared list of controls. `Typed` and
 * `KeyPressed` are raised in the middle of this, so their handlers see a frame that is only partly
 * built.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float DeadZone = 0.2f; // a worn stick rests about this far from its centre

bool IsPosition(const InputEvent& event) {
    return event.control.ends_with("position");
}

bool IsPointerButton(const InputEvent& event) {
    return event.control == "leftButton" || event.control == "primaryTouch/press";
}

// Rescales the length so that it grows from zero at the zone's edge instead of jumping there: a
// length of 0.6 becomes (0.6 - 0.2) / (1 - 0.2) = 0.5.
Vec2 OutsideDeadZone(Vec2 stick) {
    return Normalized(stick) * InverseLerp(DeadZone, 1, glm::length(stick));
}

} // namespace

// Adds a control that is not yet known, so a binding can hold an id before the device reports
// anything. Ids are indices and stay valid because no control is ever removed.
Input::ControlId Input::FindControl(Device device, std::string_view name) {
    const auto found = std::ranges::find_if(
        _controls, [&](const Control& control) { return control.device == device && control.name == name; });
    if (found != _controls.end())
        return static_cast<ControlId>(found - _controls.begin());
    _controls.push_back({device, std::string(name)});
    return _controls.size() - 1;
}

void Input::Take(std::deque<InputEvent>& events) {
    for (Control& control : _controls)
        control.switched = false;
    _pressed = _released = _anyPressed = false;
    _scroll = Vec2(0);
    _used.reset();
    while (!events.empty() && !MustWait(events.front())) {
        const InputEvent event = std::move(events.front());
        // Off the queue before it is applied, so a handler that fails cannot bring it back.
        events.pop_front();
        Guarded(nullptr, [&] { Apply(event); });
    }
    // Written even when no scroll event came, which puts the control back to zero.
    At(Device::Mouse, "scroll").value = _scroll;
}

bool Input::MustWait(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::Change)
        return false;
    // A press at x = 10 followed by a move to x = 50 keeps 10 for this frame, so the press is
    // handled where it happened.
    if ((_pressed || _released) && (IsPosition(event) || IsPointerButton(event)))
        return true;
    // A key that goes down and up within one batch reads as held for a frame; its release waits
    // for the next `Take`.
    return At(event.device, event.control).switched;
}

void Input::Apply(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text)
        Typed.Raise(event.control);
    else if (event.kind == InputEvent::Kind::KeyRepeat)
        KeyPressed.Raise(event.control);
    else if (IsPosition(event))
        MovePointer(event);
    else if (event.control == "scroll")
        _scroll += event.value;
    else if (std::ranges::find(GamepadSticks, event.control) != GamepadSticks.end())
        PushStick(event);
    else
        SwitchButton(event);
    if (_used == Device::Gamepad)
        _hovers = false;
}

void Input::MovePointer(const InputEvent& event) {
    // Events count y from the top: on a screen 1080 high, 100 becomes 980.
    _pointer = {event.value.x, ScreenSize().y - event.value.y};
    At(event.device, event.control).value = _pointer;
    _hovers = event.device == Device::Mouse;
    _used = event.device;
}

void Input::PushStick(const InputEvent& event) {
    const Vec2 stick = OutsideDeadZone(event.value);
    At(event.device, event.control).value = stick;
    // A y of -0.5 gives "/down" 0.5 and "/up" 0.
    for (const auto& [side, push] :
         {std::pair{"/up", stick.y}, {"/down", -stick.y}, {"/left", -stick.x}, {"/right", stick.x}})
        At(event.device, event.control + side).value.x = std::max(push, 0.f);
    if (stick != Vec2(0))
        _used = event.device;
}

void Input::SwitchButton(const InputEvent& event) {
    // Adding a control may move the list, so this reference must not be used after the `At` calls
    // for the dpad below.
    Control& button = At(event.device, event.control);
    const bool down = event.value.x >= 0.5f;
    // An analogue trigger going from 0.6 to 0.8 stays down and counts as no second press.
    if (down == (button.value.x != 0))
        return;
    button.value.x = down ? 1 : 0;
    button.switched = true;

    // Mouse and finger share `_held`: while one is down, pressing the other is no new press, and
    // the first to lift ends the hold.
    if (IsPointerButton(event) && std::exchange(_held, down) != down) {
        (down ? _pressed : _released) = true;
        _hovers = event.device == Device::Mouse;
    }
    if (event.control.starts_with("dpad/")) {
        const auto held = [&](std::string_view name) { return At(event.device, name).value.x; };
        // Right and up give (1, 1), normalized to about (0.71, 0.71); opposite sides cancel out.
        const Vec2 direction(held("dpad/right") - held("dpad/left"), held("dpad/up") - held("dpad/down"));
        At(event.device, "dpad").value = Normalized(direction);
    }
    if (down) {
        _anyPressed = true;
        _used = event.device;
        if (event.device == Device::Keyboard)
            KeyPressed.Raise(event.control);
    }
}

} // namespace Engine
