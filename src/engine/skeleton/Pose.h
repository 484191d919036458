#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A bone's place within its parent.
struct BonePose {
    Vec2 position{0};
    float rotation = 0; // degrees, anticlockwise
    Vec2 scale{1};

    Mat4 Matrix() const;
};

struct SlotPose {
    static constexpr int NoPicture = -1;

    int picture = NoPicture;
    float alpha = 1;
};

/// Everything about a skeleton that an animation can change. Indices are those of its `SkeletonData`.
struct Pose {
    /// Moves what can blend from `from`, at 0, to its own values, at 1. Pictures and order stay its own.
    void BlendFrom(const Pose& from, float mix);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<int> order; // the slots, from back to front
};

/// The value of a smooth curve through keys of (time, value), which never overshoots them. It holds its end values
/// outside them. When both ends have one value it flows from the last key into the first, for a seamless loop.
float SampleKeys(std::span<const Vec2> keys, float time);

} // namespace Engine
