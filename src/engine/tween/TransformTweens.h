#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

enum class Space { Local, World };

// Each is hosted by the transform's object and starts from where that stands once the delay is over.
Tween& TweenPosition(Transform& transform, Space space, Vec3 to, float seconds);
Tween& TweenLocalScale(Transform& transform, Vec3 to, float seconds);
/// Each angle turns the shorter way round.
Tween& TweenEulerAngles(Transform& transform, Space space, Vec3 toDegrees, float seconds);

} // namespace Engine
