/*
 * Finds the point where the way from the view's centre to a target crosses the view's border, by
 * measuring in viewport space how fast a ray nears each edge.
 */
#include "game/cinematics/ViewportUtility.h"

#include <algorithm>

namespace Quorvel {

using Engine::Vec2;
using Engine::Vec3;

Vec3 ViewportUtility::GetPosition(Vec3 target) const {
    // Taking the target's z keeps the whole line at one depth.
    const Vec3 origin(Vec2(_camera.ViewportToWorld({0.5f, 0.5f})), target.z);
    std::array<Vec3, 2> crossings{};
    const auto end = crossings.begin() + GetFrustrumIntersections(origin, target, crossings);
    const auto nearest = std::min_element(
        crossings.begin(), end, [&](Vec3 a, Vec3 b) { return glm::distance(a, origin) < glm::distance(b, origin); });
    return nearest == end ? Vec3(0) : *nearest;
}

std::size_t ViewportUtility::GetFrustrumIntersections(Vec3 from, Vec3 to, std::span<Vec3> buffer) const {
    // In viewport space the four planes are x = 0, x = 1, y = 0 and y = 1.
    const Vec3 direction = Engine::Normalized(to - from);
    const Vec2 start = _camera.WorldToViewport(from), rate = _camera.WorldToViewport(from + direction) - start;
    std::size_t count = 0;
    for (int plane = 0; plane < 4 && count < buffer.size(); ++plane) {
        const int axis = plane / 2;
        // A ray parallel to this pair of edges never meets them, and the division would be by
        // zero.
        if (Engine::Approximately(rate[axis], 0))
            continue;
        // From x = 0.5 at a rate of 0.1, the edge x = 0 gives -5, behind the start and dropped,
        // and x = 1 gives 5.
        if (const float distance = (static_cast<float>(plane % 2) - start[axis]) / rate[axis]; distance > 0)
            buffer[count++] = from + direction * distance;
    }
    return count;
}

} // namespace Quorvel
