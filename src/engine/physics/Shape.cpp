/*
 * Answers bounds, containment, nearest-point and overlap questions for outlined regions and discs.
 * ClosestPoint underlies the rest: Contains measures the distance to it, and Overlaps compares
 * that distance with a disc's radius. When there are outlines, the centre and radius are ignored.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Rounding must not put the closest point of a shape outside that shape.
constexpr float EdgeWidth = 1e-4f;

// Once no edges cross, an outline lies wholly inside or outside the other shape, so one of its
// points settles it.
bool HasCornerIn(const Shape& shape, const Shape& other) {
    return std::ranges::any_of(shape.outlines,
                               [&](const Polygon& outline) { return !outline.empty() && other.Contains(outline[0]); });
}

} // namespace

Rect Shape::Bounds() const {
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    for (const Polygon& outline : outlines) {
        for (Vec2 point : outline) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // Without points the limits stay infinite and crossed, which selects the disc.
    if (low.x > high.x)
        return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Shape::Contains(Vec2 point) const {
    return glm::distance(ClosestPoint(point), point) <= EdgeWidth;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    if (!outlines.empty())
        return Encloses(outlines, point) ? point : ClosestOnOutlines(outlines, point);
    const float distance = glm::distance(point, centre);
    // A point at the centre returns before the division. With radius 2 around (0,0), the point
    // (4,0) is scaled by 2/4 to (2,0).
    return distance <= radius ? point : centre + (point - centre) * (radius / distance);
}

bool Shape::Overlaps(const Shape& other) const {
    if (outlines.empty())
        return glm::distance(other.ClosestPoint(centre), centre) <= radius;
    // Swapping the two lets the disc test above serve both orders.
    if (other.outlines.empty())
        return other.Overlaps(*this);
    for (const Polygon& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            if (CrossesOutlines(other.outlines, outline[i], outline[(i + 1) % outline.size()]))
                return true;
        }
    }
    // No edges cross, so one shape may still lie wholly within the other; either may be the inner
    // one.
    return HasCornerIn(*this, other) || HasCornerIn(other, *this);
}

} // namespace Engine
