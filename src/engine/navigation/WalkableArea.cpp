/*
 * Finds shortest paths for a disc by treating it as a point in an area shrunk by its radius. The
 * constructor splits that area into islands, each with a table of distances between its corners.
 * FindPath picks the island nearest the start, tries the straight line, and otherwise joins both
 * ends through the table. Queries share the lists of corners in sight, so only one may run on an
 * area at a time.
 */
#include "engine/navigation/WalkableArea.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float Hair = 0.001f; // world units
constexpr float Unreachable = std::numeric_limits<float>::infinity();

} // namespace

bool WalkableArea::Corner::IsBrushedFrom(Vec2 point) const {
    // Each product is the point's signed distance from the line of an edge. For edges (1,0) then
    // (0,-1), a point at (-1,1) from the corner gives 1 and -1, so the string bends round it;
    // (1,1) gives 1 twice and runs into it. The slack of two hairs admits points on an edge's
    // line.
    const auto [least, most] = std::minmax({Cross(arriving, point - position), Cross(leaving, point - position)});
    return least < 2 * Hair && most > -2 * Hair;
}

// The walls are widened from the edges, so edges must stay declared before walls.
WalkableArea::Island::Island(std::vector<Polygon> piece) : edges(std::move(piece)), walls(Widen(edges, Hair)) {
    for (const Polygon& outline : edges) {
        const size_t count = outline.size();
        for (size_t i = 0; i < count; ++i) {
            const Corner corner{outline[i], glm::normalize(outline[i] - outline[(i + count - 1) % count]),
                                glm::normalize(outline[(i + 1) % count] - outline[i])};
            // With the area to the left of its edges, a right turn juts into it.
            if (Cross(corner.arriving, corner.leaving) < 0)
                corners.push_back(corner);
        }
    }
    LinkCorners();
}

void WalkableArea::Island::LinkCorners() {
    const size_t count = corners.size();
    distance.assign(count * count, Unreachable);
    next.assign(count * count, 0);
    std::vector<uint32_t> inSight;
    for (size_t from = 0; from < count; ++from) {
        FindCornersInSight(corners[from].position, inSight);
        for (uint32_t to : inSight) {
            distance[from * count + to] = glm::distance(corners[from].position, corners[to].position);
            next[from * count + to] = to;
        }
    }
    // Floyd-Warshall: tries each corner as a stopover for each pair, in time cubic in the corners.
    // A shorter way through it begins as the way to it does, so next is copied from there.
    for (size_t via = 0; via < count; ++via) {
        for (size_t from = 0; from < count; ++from) {
            const float firstLeg = distance[from * count + via];
            for (size_t to = 0; to < count && firstLeg != Unreachable; ++to) {
                if (const float length = firstLeg + distance[via * count + to]; length < distance[from * count + to]) {
                    distance[from * count + to] = length;
                    next[from * count + to] = next[from * count + via];
                }
            }
        }
    }
}

Vec2 WalkableArea::Island::Nearest(Vec2 point) const {
    return Encloses(edges, point) ? point : ClosestOnOutlines(edges, point);
}

void WalkableArea::Island::FindCornersInSight(Vec2 point, std::vector<uint32_t>& found) const {
    found.clear();
    for (uint32_t i = 0; i < corners.size(); ++i) {
        if (corners[i].IsBrushedFrom(point) && Sees(point, corners[i].position))
            found.push_back(i);
    }
}

WalkableArea::WalkableArea(const Polygon& outline, std::span<const Polygon> holes, float radius) {
    for (std::vector<Polygon>& piece : Merge({&outline, 1}, holes, -radius))
        _islands.emplace_back(std::move(piece));
}

void WalkableArea::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path) {
    path.clear();
    if (_islands.empty())
        return;
    const Island& island = *std::ranges::min_element(
        _islands, {}, [&](const Island& candidate) { return glm::distance(candidate.Nearest(from), from); });
    const Vec2 start = island.Nearest(from);
    const Vec2 goal = island.Nearest(to);
    path.push_back(start);
    if (island.Sees(start, goal))
        path.push_back(goal);
    else
        AddCornersBetween(island, start, goal, path);
}

void WalkableArea::AddCornersBetween(const Island& island, Vec2 start, Vec2 goal, std::vector<Vec2>& path) {
    island.FindCornersInSight(start, _seenFromStart);
    island.FindCornersInSight(goal, _seenFromGoal);
    const size_t count = island.corners.size();
    float shortest = Unreachable;
    uint32_t first = 0, last = 0;
    for (uint32_t entry : _seenFromStart) {
        const float approach = glm::distance(start, island.corners[entry].position);
        for (uint32_t exit : _seenFromGoal) {
            const float length =
                approach + island.distance[entry * count + exit] + glm::distance(island.corners[exit].position, goal);
            if (length < shortest) {
                shortest = length;
                first = entry;
                last = exit;
            }
        }
    }
    // No chain of corners joins the two ends, and the path keeps just its start.
    if (shortest == Unreachable)
        return;
    // If next leads from 2 by 7 to 5, this adds 2 and 7, and the lines below add 5 and the goal.
    for (uint32_t corner = first; corner != last; corner = island.next[corner * count + last])
        path.push_back(island.corners[corner].position);
    path.push_back(island.corners[last].position);
    path.push_back(goal);
}

} // namespace Engine
