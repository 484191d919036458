#pragma once

#include "engine/physics/Geometry.h"

namespace Engine {

/// A solid region of the world plane: what the outlines enclose or, without outlines, a disc.
struct Shape {
    std::vector<Polygon> outlines;
    Vec2 centre{};
    float radius = 0;

    Rect Bounds() const;
    /// The edge counts as inside.
    bool Contains(Vec2 point) const;
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
};

} // namespace Engine
