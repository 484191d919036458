/*
 * Forwards two simple commands to a skeleton animation: play a named animation on the configured
 * track, or mirror the skeleton horizontally. Both need _skel, which validation fills from the
 * same object when it is empty.
 */
#include "game/world/skeletons/SkeletonAnimationManipulator.h"

namespace Quorvel {

void SkeletonAnimationManipulator::Describe(Engine::Type<SkeletonAnimationManipulator>& type) {
    type.Field("_skel", &SkeletonAnimationManipulator::_skel)
        .Field("_layer", &SkeletonAnimationManipulator::_layer)
        .Field("_loop", &SkeletonAnimationManipulator::_loop)
        .Operation("SetAnimation", &SkeletonAnimationManipulator::SetAnimation)
        .Operation("Flip", &SkeletonAnimationManipulator::Flip);
}

void SkeletonAnimationManipulator::OnValidate() {
    if (!_skel)
        _skel = Owner().Find<Engine::SkeletonAnimation>();
    // The layer is used as a track index, so it may not be negative.
    _layer = std::max(_layer, 0);
}

void SkeletonAnimationManipulator::SetAnimation(const std::string& animation) {
    _skel->State().Play(_layer, animation, _loop);
}

void SkeletonAnimationManipulator::Flip() {
    // Only the sign of x changes, so a scale of (2, 1) becomes (-2, 1) and a second call restores
    // it.
    _skel->SetScale(_skel->Scale() * Engine::Vec2(-1, 1));
}

} // namespace Quorvel
