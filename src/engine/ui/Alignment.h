#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The share of the spare room that goes before the content: 0 at the left or the top, 1 at the right or the bottom.
inline float Along(Axis axis, Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == Axis::Horizontal ? index % 3 : index / 3) / 2;
}

} // namespace Engine
