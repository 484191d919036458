/*
 * Answers point and segment questions about outlines in floating point, and merges or widens
 * polygons with the Clipper library. The questions share AnyEdge, which walks the closed outlines
 * and can stop early. Merge and Widen convert points to Clipper's integer grid and back, and
 * depend on direction: outlines run anticlockwise and holes clockwise.
 */
#include "engine/physics/Geometry.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Points snap to the nearest 0.0001 of a unit: 1.5 becomes 15000 on the grid.
constexpr double GridPerUnit = 10000;  // the clipping library works in integers
constexpr double ArcTolerance = 0.005; // world units between a round corner and its chords

/// Calls `visit(a, b)` for each edge until it answers true.
template <class Visit>
bool AnyEdge(std::span<const Polygon> outlines, Visit visit) {
    for (const Polygon& outline : outlines) {
        // Starting with the last point visits the closing edge first. For an empty outline the
        // subtraction wraps round, but the loop body never runs.
        for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
            if (visit(outline[before], outline[i]))
                return true;
        }
    }
    return false;
}

ClipperLib::Path ToGrid(const Polygon& polygon) {
    ClipperLib::Path path;
    for (Vec2 point : polygon)
        path.emplace_back(std::llround(point.x * GridPerUnit), std::llround(point.y * GridPerUnit));
    return path;
}

Polygon FromGrid(const ClipperLib::Path& path) {
    Polygon polygon;
    for (const ClipperLib::IntPoint& point : path)
        polygon.emplace_back(static_cast<double>(point.X) / GridPerUnit, static_cast<double>(point.Y) / GridPerUnit);
    return polygon;
}

void AddAnticlockwise(ClipperLib::Clipper& clipper, std::span<const Polygon> polygons, ClipperLib::PolyType role) {
    for (const Polygon& polygon : polygons) {
        ClipperLib::Path path = ToGrid(polygon);
        // Under the non-zero rule, overlapping outlines of opposite directions would cancel out
        // and leave a gap. Turned the same way, they add up.
        if (!ClipperLib::Orientation(path))
            ClipperLib::ReversePath(path);
        clipper.AddPath(path, role, true);
    }
}

} // namespace

// Each segment's ends must lie on different sides of the other's line, or on it. For (0,0)-(2,0)
// and (1,-1)-(1,1) the sides are -2 and 2, then 2 and -2, so both products are negative and they
// cross.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float sideC = Cross(b - a, c - a);
    const float sideD = Cross(b - a, d - a);
    // Past the first test, equal sides can only both be zero: the segments share a line, or the
    // first has no length.
    if (sideC * sideD > 0 || sideC == sideD)
        return false;
    return Cross(d - c, a - c) * Cross(d - c, b - c) <= 0;
}

bool CrossesOutlines(std::span<const Polygon> outlines, Vec2 from, Vec2 to) {
    return AnyEdge(outlines, [&](Vec2 a, Vec2 b) { return SegmentsCross(from, to, a, b); });
}

bool Encloses(std::span<const Polygon> outlines, Vec2 point) {
    bool inside = false;
    AnyEdge(outlines, [&](Vec2 a, Vec2 b) {
        // Counts the edges crossed by a ray to the right; an odd count means inside. An end level
        // with the point counts as below, so a corner shared by two edges is not counted wrongly,
        // and level edges are skipped before the division by their height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
        return false;
    });
    return inside;
}

Vec2 ClosestOnOutlines(std::span<const Polygon> outlines, Vec2 point) {
    Vec2 closest = point;
    float least = std::numeric_limits<float>::infinity();
    AnyEdge(outlines, [&](Vec2 a, Vec2 b) {
        const Vec2 edge = b - a;
        const float squaredLength = glm::dot(edge, edge);
        // Clamping keeps the candidate on the edge: for (0,0)-(4,0) and the point (5,1), 20/16
        // becomes 1 and gives (4,0). An edge without length yields its first point instead of
        // dividing by zero.
        const float along = squaredLength > 0 ? std::clamp(glm::dot(point - a, edge) / squaredLength, 0.f, 1.f) : 0;
        const Vec2 candidate = a + edge * along;
        if (const float squared = glm::dot(candidate - point, candidate - point); squared < least) {
            least = squared;
            closest = candidate;
        }
        return false;
    });
    return closest;
}

std::vector<std::vector<Polygon>> Merge(std::span<const Polygon> polygons, std::span<const Polygon> holes,
                                        float growth) {
    ClipperLib::Clipper clipper;
    AddAnticlockwise(clipper, polygons, ClipperLib::ptSubject);
    AddAnticlockwise(clipper, holes, ClipperLib::ptClip);
    ClipperLib::Paths merged;
    clipper.Execute(ClipperLib::ctDifference, merged, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    // The tolerance is scaled to the grid like the points, from 0.005 units to 50 steps.
    ClipperLib::ClipperOffset offset(2, ArcTolerance * GridPerUnit);
    offset.AddPaths(merged, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    // A tree, unlike a flat list, records which holes belong to which outline.
    ClipperLib::PolyTree tree;
    offset.Execute(tree, growth * GridPerUnit);

    std::vector<std::vector<Polygon>> pieces;
    // The walk reaches nodes at every depth, so an island inside a hole becomes a piece of its
    // own.
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        // Holes run clockwise; each is taken with the outline around it.
        if (!ClipperLib::Orientation(node->Contour))
            continue;
        std::vector<Polygon>& piece = pieces.emplace_back(1, FromGrid(node->Contour));
        for (const ClipperLib::PolyNode* hole : node->Childs)
            piece.push_back(FromGrid(hole->Contour));
    }
    return pieces;
}

// Needs the directions that Merge gives: a positive margin then moves the outline outward and
// shrinks the holes.
std::vector<Polygon> Widen(std::span<const Polygon> piece, float margin) {
    ClipperLib::ClipperOffset offset;
    for (const Polygon& outline : piece)
        offset.AddPath(ToGrid(outline), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths paths;
    offset.Execute(paths, margin * GridPerUnit);
    std::vector<Polygon> widened;
    for (const ClipperLib::Path& path : paths)
        widened.push_back(FromGrid(path));
    return widened;
}

} // namespace Engine
