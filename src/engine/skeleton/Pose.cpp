/*
 * Turns bone poses into matrices, blends two poses, and samples the smooth curves through
 * animation keys. Sampling needs at least one key and rising times; the tangents are chosen so
 * that the curve stays between neighbouring keys.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on either side, and level at a peak.
float Tangent(std::span<const Vec2> keys, std::size_t key) {
    const std::size_t last = keys.size() - 1;
    const bool isEnd = key == 0 || key == last;
    // The ends are level unless their values match. When they do, both take the slopes of the last
    // and first spans, so the loop has no kink.
    if (isEnd && keys[0].y != keys[last].y)
        return 0;
    const float before = isEnd ? Slope(keys[last - 1], keys[last]) : Slope(keys[key - 1], keys[key]);
    const float after = isEnd ? Slope(keys[0], keys[1]) : Slope(keys[key], keys[key + 1]);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite or level slopes give 0, which also avoids
    // dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Mat4 BonePose::Matrix() const {
    const float cosine = std::cos(rotation * DegreesToRadians), sine = std::sin(rotation * DegreesToRadians);
    return {Vec4(cosine, sine, 0, 0) * scale.x, Vec4(-sine, cosine, 0, 0) * scale.y, Vec4(0, 0, 1, 0),
            Vec4(position, 0, 1)};
}

void Pose::BlendFrom(const Pose& from, float mix) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& bone = bones[i];
        bone.position = Lerp(from.bones[i].position, bone.position, mix);
        // Takes the shorter way round: from 350 to 10 the remainder is 20, so a mix of 0.5 gives
        // 0, not 180.
        bone.rotation -= std::remainder(bone.rotation - from.bones[i].rotation, 360.f) * (1 - mix);
        bone.scale = Lerp(from.bones[i].scale, bone.scale, mix);
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].alpha = Lerp(from.slots[i].alpha, slots[i].alpha, mix);
}

float SampleKeys(std::span<const Vec2> keys, float time) {
    if (time <= keys.front().x)
        return keys.front().y;
    // Negated so that a NaN time ends here as well. Past this point there are at least two keys.
    if (!(time < keys.back().x))
        return keys.back().y;
    const auto next = static_cast<std::size_t>(
        std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin());
    const Vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x, t = (time - from.x) / span;
    // A cubic Hermite curve; `span` converts the tangents from per second to per span.
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (Tangent(keys, next - 1) * (1 - t) - Tangent(keys, next) * t);
}

} // namespace Engine
