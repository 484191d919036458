#pragma once

#include "engine/core/Describe.h"

namespace Engine {

/// A keyed curve, written as `[[time, value], ...]`. A key may add the slopes in and out of it; where it gives none,
/// the curve runs straight. It holds its end values beyond its ends, and is 0 without keys.
struct Curve {
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0, value = 0;
        std::optional<float> inSlope = {}, outSlope = {};
    };

    static void Describe(Type<Curve>& type);

    float Evaluate(float time) const;

    std::vector<Key> keys; // in order of time
};

} // namespace Engine
