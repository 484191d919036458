#include "engine/core/Ease.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// After Linear, the kinds come in threes: in, out and in-out of one family.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

/// A ball dropped from 0 onto 1: a fall, then three hops, each a quarter as high as the one before.
float Drop(float t) {
    const float time = t * 2.75f;
    const auto hop = [time](float middle, float halfLength) {
        return 1 + (time - middle) * (time - middle) - halfLength * halfLength;
    };
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5f, 0.5f);
    if (time < 2.5f)
        return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

/// Doubles every tenth of the way, from exactly 0 to exactly 1.
float Growth(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

/// The in-out kinds swing further and wave slower than their halves would.
float EaseIn(Family family, float t, float overshoot, bool inOut) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return Growth(t);
    case Family::Circ: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Family::Back: // swings back by a tenth
        return t * t * (t + 1.70158f * (inOut ? 1.525f : 1) * overshoot * (t - 1));
    case Family::Elastic: {
        const float wave = std::cos((1 - t) * 2 * Pi / (inOut ? 0.45f : 0.3f));
        return Growth(t) * (wave < 0 ? wave * overshoot : wave);
    }
    case Family::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

} // namespace

float Ease(EaseKind kind, float ratio, float overshoot) {
    if (kind < EaseKind::Linear || kind > EaseKind::InOutBounce)
        throw Error("{} is not an ease kind", static_cast<int>(kind));
    if (kind == EaseKind::Linear || ratio == 0 || ratio == 1)
        return ratio;

    const int index = static_cast<int>(kind) - 1;
    const auto in = [&](float t) { return EaseIn(static_cast<Family>(index / 3), t, overshoot, index % 3 == 2); };
    switch (index % 3) {
    case 0: return in(ratio);
    case 1: return 1 - in(1 - ratio);
    default: return ratio < 0.5f ? in(2 * ratio) / 2 : 1 - in(2 - 2 * ratio) / 2;
    }
}

} // namespace Engine
