#pragma once

#include "engine/core/Context.h"

/// Seconds. Game time follows the scale; unscaled time runs on while the game is paused.
namespace Engine::Time {

inline constexpr float FixedDelta = 1.f / 50;

inline float Delta() {
    return Context::Current().clock.delta;
}
inline float UnscaledDelta() {
    return Context::Current().clock.unscaledDelta;
}
inline double Now() {
    return Context::Current().clock.now;
}
inline double UnscaledNow() {
    return Context::Current().clock.unscaledNow;
}
inline std::int64_t Frame() {
    return Context::Current().clock.frame;
}
inline float Scale() {
    return Context::Current().clock.scale;
}
/// Holds from the next frame on.
inline void SetScale(float scale) {
    Context::Current().clock.scale = scale > 0 ? scale : 0;
}

} // namespace Engine::Time
