#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

template <class T>
class Type;

/// Cubic bezier pieces through a list of points.
struct Spline {
    /// Written `[x, y]`, or as a record. Tangents lead from the point to its handles; one left out is smooth.
    struct Point {
        static void Describe(Type<Point>& type);
        bool operator==(const Point&) const = default;

        Vec3 position{0};
        std::optional<Vec3> leftTangent = {}, rightTangent = {};
        float width = 1; // a factor on the width of what is drawn along the spline
    };

    struct Sample {
        Vec3 position;
        float width;
    };

    /// A list of points stands for an open spline.
    static void Describe(Type<Spline>& type);
    bool operator==(const Spline&) const = default;

    /// The right tangent that rounds off the corner at `point`; the left one is its opposite.
    /// Where the neighbours give no direction, it lies along `forward`.
    static Vec3 SmoothTangent(Vec3 previous, Vec3 point, Vec3 next, Vec3 forward, float length);

    /// Replaces `samples` by a line of short straight steps. A closed spline ends on its first point again.
    void Flatten(std::vector<Sample>& samples) const;

    std::vector<Point> points;
    bool closed = false;
};

} // namespace Engine
