/*
 * Measures a spline as a polyline in world space and converts between points and distances along
 * it. OnValidate flattens the curve into local samples, Stations places them with the object's
 * transform and adds up the lengths, and the queries search the result.
 */
#include "engine/navigation/BezierPath.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Rounding must not leave a traveller just short of the end, nor take the start of a closed path for its end.
constexpr float Tolerance = 1e-4f;

} // namespace

void BezierPath::Describe(Type<BezierPath>& type) {
    type.Field("spline", &BezierPath::_spline).Property("length", &BezierPath::Length);
}

void BezierPath::OnValidate() {
    if (_spline.points.size() < 2)
        throw Error("a path needs two points or more");
    _spline.Flatten(_samples);
}

const std::vector<BezierPath::Station>& BezierPath::Stations() {
    if (_samples.empty())
        OnValidate();
    // Measured again only when the transform has changed. The all-zero matrix at the start equals
    // no real placement, so the first call measures too.
    if (std::exchange(_measuredAt, GetTransform().LocalToWorld()) != GetTransform().LocalToWorld()) {
        _stations.clear();
        for (const Spline::Sample& sample : _samples) {
            const Vec3 position = GetTransform().ToWorld(sample.position);
            const Station last = _stations.empty() ? Station{position, 0} : _stations.back();
            _stations.push_back({position, last.distance + glm::length(position - last.position)});
        }
    }
    return _stations;
}

float BezierPath::Length() {
    return Stations().back().distance;
}

Vec3 BezierPath::PointAt(float distance) {
    const auto& stations = Stations();
    // The first and last stations are left out of the search, so that both neighbours exist. With
    // stations at 0, 3, 7 and 10, a distance of 5 falls halfway between 3 and 7.
    const auto to = std::partition_point(stations.begin() + 1, stations.end() - 1,
                                         [&](const Station& station) { return station.distance < distance; });
    const auto from = to - 1;
    return Lerp(from->position, to->position, InverseLerp(from->distance, to->distance, distance));
}

float BezierPath::ClosestDistance(Vec3 point) {
    const auto& stations = Stations();
    float best = 0, leastGap = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station &from = stations[i - 1], &to = stations[i];
        const Vec3 step = to.position - from.position;
        const float t = InverseLerp(0, glm::dot(step, step), glm::dot(point - from.position, step));
        // A later segment must be closer by more than the tolerance, so where a closed path meets
        // itself the start wins.
        if (const float gap = glm::length(from.position + step * t - point); gap < leastGap - Tolerance) {
            leastGap = gap;
            best = Lerp(from.distance, to.distance, t);
        }
    }
    return best < Tolerance ? 0 : best > Length() - Tolerance ? Length() : best;
}

} // namespace Engine
