#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A closed outline: the last point joins the first.
using Polygon = std::vector<Vec2>;

/// Positive when `b` turns anticlockwise from `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Touching counts; lying along one another does not.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

/// Whether the segment crosses an edge of one of the outlines.
bool CrossesOutlines(std::span<const Polygon> outlines, Vec2 from, Vec2 to);

/// By the even-odd rule, so an outline inside another is a hole.
bool Encloses(std::span<const Polygon> outlines, Vec2 point);

/// The nearest point on an edge; `point` itself when there are no edges.
Vec2 ClosestOnOutlines(std::span<const Polygon> outlines, Vec2 point);

/// What the polygons cover together, less what the holes cover, with every edge then moved outward by `growth` (inward
/// when negative; corners come out round). One entry per connected piece: its outline, then its holes. The inside is
/// always to the left of an edge.
std::vector<std::vector<Polygon>> Merge(std::span<const Polygon> polygons, std::span<const Polygon> holes,
                                        float growth);

/// One piece as Merge gives it, widened by a small margin. Corners stay sharp.
std::vector<Polygon> Widen(std::span<const Polygon> piece, float margin);

} // namespace Engine
