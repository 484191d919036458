#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};         // since the last frame
    Vec2 pressPosition{0}; // of the latest press
    Vec2 scroll{0};        // notches
};

// A component hears of the pointer by inheriting from these, for as long as it is running.

/// Told while the pointer is on its object or on one below it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// The nearest object with one of these, at or above the one under the pointer, takes a press. Every such component of
/// that object then gets the drags and the release, wherever the pointer is by then.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when the pointer is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Found in the same way as the taker of a press.
class ScrollHandler {
public:
    virtual void OnPointerScroll(const PointerEvent&) = 0;

protected:
    ~ScrollHandler() = default;
};

} // namespace Engine
