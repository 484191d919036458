#include "engine/core/Spline.h"

#include "engine/core/Describe.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int StepsPerPiece = 20;

/// A third of the way to the neighbour on that side (-1 or 1), parallel to the line between both neighbours.
Vec3 DefaultTangent(const Spline& spline, int index, int side) {
    const int count = static_cast<int>(spline.points.size());
    const auto at = [&](int i) {
        return spline.points[spline.closed ? (i + count) % count : std::clamp(i, 0, count - 1)].position;
    };
    const float length = glm::length(at(index + side) - at(index)) / 3;
    return Spline::SmoothTangent(at(index - side), at(index), at(index + side), Vec3(0), length);
}

} // namespace

void Spline::Point::Describe(Type<Point>& type) {
    type.Field("position", &Point::position)
        .Field("leftTangent", &Point::leftTangent)
        .Field("rightTangent", &Point::rightTangent)
        .Field("width", &Point::width)
        .Shorthand("position");
}

void Spline::Describe(Type<Spline>& type) {
    type.Field("points", &Spline::points).Field("closed", &Spline::closed).Shorthand("points");
}

Vec3 Spline::SmoothTangent(Vec3 previous, Vec3 point, Vec3 next, Vec3 forward, float length) {
    const Vec3 direction = Normalized(Normalized(point - previous) + Normalized(next - point));
    return (direction == Vec3(0) ? forward : direction) * length;
}

void Spline::Flatten(std::vector<Sample>& samples) const {
    samples.clear();
    if (points.empty())
        return;
    samples.push_back({points[0].position, points[0].width});

    const int count = static_cast<int>(points.size());
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const int next = (i + 1) % count;
        const Point &from = points[i], &to = points[next];
        const Vec3 a = from.position, d = to.position;
        const Vec3 b = a + from.rightTangent.value_or(DefaultTangent(*this, i, 1));
        const Vec3 c = d + to.leftTangent.value_or(DefaultTangent(*this, next, -1));
        for (int step = 1; step <= StepsPerPiece; ++step) {
            const float t = static_cast<float>(step) / StepsPerPiece, s = 1 - t;
            samples.push_back({a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t),
                               LerpUnclamped(from.width, to.width, t)});
        }
    }
}

} // namespace Engine
