/*
 * Moves one bone to the target's position on each update. The bone's name is resolved once, in
 * OnStart, so a later change of name has no effect.
 */
#include "game/world/skeletons/BoneConstraint.h"

namespace Quorvel {

void BoneConstraint::Describe(Engine::Type<BoneConstraint>& type) {
    type.Field("_skeletonAnim", &BoneConstraint::_skeletonAnim)
        .Field("_constrainedBone", &BoneConstraint::_constrainedBone)
        .Field("_target", &BoneConstraint::_target)
        .Property("Target", &BoneConstraint::Target, &BoneConstraint::SetTarget);
}

void BoneConstraint::OnValidate() {
    if (!_skeletonAnim)
        _skeletonAnim = Owner().Find<Engine::SkeletonAnimation>();
}

void BoneConstraint::OnStart() {
    _bone = _skeletonAnim->Data().BoneIndex(_constrainedBone);
}

void BoneConstraint::OnUpdate() {
    // The target is converted into the space of this component's own object, which matches the
    // skeleton's when both share that object.
    if (_target && _bone)
        _skeletonAnim->PlaceBone(*_bone, GetTransform().ToLocal(_target->Position()));
}

} // namespace Quorvel
