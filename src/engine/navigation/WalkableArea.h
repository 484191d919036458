#pragma once

#include "engine/physics/Geometry.h"

#include <cstdint>

namespace Engine {

/// Where the centre of a disc of one radius can be inside an outline with holes, and the shortest ways through it.
///
/// A shortest path bends only at corners that jut into the area. The distances between all such corners are worked out
/// once, so a query only has to find the corners that its two ends can see.
class WalkableArea {
public:
    WalkableArea(const Polygon& outline, std::span<const Polygon> holes, float radius);

    /// Replaces `path` with the points to walk through: from the walkable point nearest `from` to the point nearest
    /// `to` that can be reached from there. Empty when the disc fits nowhere.
    void FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path);

private:
    struct Corner {
        Vec2 position;
        Vec2 arriving, leaving; // unit directions of its two edges

        /// Whether the line from `point` brushes past, as a taut string would, and does not run into the corner.
        bool IsBrushedFrom(Vec2 point) const;
    };

    /// A connected piece of the area.
    struct Island {
        explicit Island(std::vector<Polygon> piece);

        Vec2 Nearest(Vec2 point) const;
        bool Sees(Vec2 from, Vec2 to) const { return !CrossesOutlines(walls, from, to); }
        void LinkCorners();
        void FindCornersInSight(Vec2 point, std::vector<uint32_t>& found) const;

        std::vector<Polygon> edges;
        std::vector<Polygon> walls; // a hair outside the edges, so that a sight line may run along an edge
        std::vector<Corner> corners;
        std::vector<float> distance; // [from * corners.size() + to]
        std::vector<uint32_t> next;  // likewise: the corner after `from` on the way to `to`
    };

    void AddCornersBetween(const Island& island, Vec2 start, Vec2 goal, std::vector<Vec2>& path);

    std::vector<Island> _islands;
    std::vector<uint32_t> _seenFromStart, _seenFromGoal; // kept, so that a query allocates nothing
};

} // namespace Engine
