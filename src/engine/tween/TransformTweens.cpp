/*
 * Builds position, scale and rotation tweens on Tween::To, which reads the start value at the
 * first step and passes each new value to the setter. The closures hold a Ref to the transform,
 * since they outlive the call.
 */
#include "engine/tween/TransformTweens.h"

namespace Engine {

Tween& TweenPosition(Transform& transform, Space space, Vec3 to, float seconds) {
    const Ref<Transform> moved = transform;
    return Tween::To(
        transform.Owner(), to, seconds,
        [=] { return space == Space::Local ? moved->LocalPosition() : moved->Position(); },
        [=](Vec3 at) { space == Space::Local ? moved->SetLocalPosition(at) : moved->SetPosition(at); });
}

Tween& TweenLocalScale(Transform& transform, Vec3 to, float seconds) {
    const Ref<Transform> scaled = transform;
    return Tween::To(
        transform.Owner(), to, seconds, [=] { return scaled->LocalScale(); },
        [=](Vec3 scale) { scaled->SetLocalScale(scale); });
}

Tween& TweenEulerAngles(Transform& transform, Space space, Vec3 toDegrees, float seconds) {
    const Ref<Transform> turned = transform;
    return Tween::To(
        transform.Owner(), toDegrees, seconds,
        [=] {
            const Vec3 from = space == Space::Local ? turned->LocalEulerAngles() : turned->EulerAngles();
            // Moves the start by whole turns to within 180 degrees of the target, each axis by
            // itself. From 350 to 10 it becomes -10, a turn of 20.
            return from + 360.f * glm::round((toDegrees - from) / 360.f);
        },
        [=](Vec3 at) { space == Space::Local ? turned->SetLocalEulerAngles(at) : turned->SetEulerAngles(at); });
}

} // namespace Engine
