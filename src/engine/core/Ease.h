#pragma once

namespace Engine {

/// The shape of a movement from 0 to 1. Content may give a kind by its number, so the order is fixed.
enum class EaseKind {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// 0 at a `ratio` of 0 and 1 at 1. The ratio is not clamped: each formula simply goes on beyond that
/// range, and never gives NaN. `overshoot` scales how far the back and elastic kinds swing.
float Ease(EaseKind kind, float ratio, float overshoot = 1);

} // namespace Engine
