#pragma once

#include "engine/core/Event.h"
#include "engine/host/InputEvent.h"

#include <deque>
#include <optional>

namespace Engine {

/// The state of every device in this frame, as `Service<Input>()`. Screen points count from the bottom left.
class Input {
public:
    using ControlId = std::size_t;

    /// Of the mouse or the finger, whichever was used last.
    Vec2 PointerPosition() const { return _pointer; }
    /// False before the mouse first moves, once a finger has lifted, and while a gamepad is in use.
    bool HasPointer() const { return _hovers || _held || _released; }
    // The left mouse button, or a finger.
    bool IsPointerHeld() const { return _held; }
    bool WasPointerPressed() const { return _pressed; }
    bool WasPointerReleased() const { return _released; }
    /// Notches of the wheel in this frame, away from the player in y.
    Vec2 Scroll() const { return _scroll; }
    /// A key, a mouse or gamepad button or a finger went down in this frame.
    bool WasAnyButtonPressed() const { return _anyPressed; }
    /// The device that was last pressed, pushed or moved in this frame.
    std::optional<Device> UsedDevice() const { return _used; }

    /// Besides what devices report, there are "dpad" and each stick's "/up", "/down", "/left" and "/right".
    /// A control that no device has reads as zero.
    ControlId FindControl(Device device, std::string_view name);
    Vec2 Read(ControlId control) const { return _controls[control].value; }

    /// Begins a frame with the events at the front. It leaves those that would hide an earlier one: a button's second
    /// change, or the pointer's moving on from where it was pressed or released.
    void Take(std::deque<InputEvent>& events);

    /// Text in UTF-8.
    Event<const std::string&> Typed;
    /// A key's name when it goes down, and each time it repeats.
    Event<const std::string&> KeyPressed;

private:
    struct Control {
        Device device;
        std::string name;
        Vec2 value{0};
        bool switched = false; // in this frame
    };

    Control& At(Device device, std::string_view name) { return _controls[FindControl(device, name)]; }
    bool MustWait(const InputEvent& event);
    void Apply(const InputEvent& event);
    void MovePointer(const InputEvent& event);
    void PushStick(const InputEvent& event);
    void SwitchButton(const InputEvent& event);

    std::vector<Control> _controls;
    std::optional<Device> _used;
    Vec2 _pointer{0}, _scroll{0};
    bool _hovers = false, _held = false, _pressed = false, _released = false, _anyPressed = false;
};

} // namespace Engine
