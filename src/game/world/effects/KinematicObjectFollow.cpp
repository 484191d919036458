/*
 * Copies the chosen parts of another transform onto this one, once per frame. Enabling can first
 * measure the position, rotation and scale differences, which Follow then adds or multiplies back
 * in. A flag decides whether that happens in the normal or the late update.
 */
#include "game/world/effects/KinematicObjectFollow.h"

namespace Quorvel {

void KinematicObjectFollow::Describe(Engine::Type<KinematicObjectFollow>& type) {
    using Self = KinematicObjectFollow;
    type.Field("followedObject", &Self::_followedObject)
        .Field("followPosition", &Self::_followPosition)
        .Field("ignoreZ", &Self::_ignoreZ)
        .Field("followRotation", &Self::_followRotation)
        .Field("followScale", &Self::_followScale)
        .Field("maintainOffset", &Self::_maintainOffset)
        .Field("lateUpdate", &Self::_lateUpdate)
        .Field("overrideZOffset", &Self::_overrideZOffset);
}

void KinematicObjectFollow::OnEnable() {
    if (!_maintainOffset)
        return;
    const Engine::Transform &own = GetTransform(), &followed = *_followedObject;
    _positionOffset = own.Position() - followed.Position();
    const Engine::Quat turn = followed.Rotation();
    // For a unit quaternion the conjugate is the inverse. The offset stands on the left here, so
    // FollowRotation must multiply it from the left as well to get the own rotation back.
    _rotationOffset = own.Rotation() * Engine::Quat(turn.w, -turn.x, -turn.y, -turn.z); // its inverse
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = followed.LocalScale()[axis];
        // The ratio is kept per axis: an own scale of 3 against 2 gives 1.5. A followed scale of 0
        // would divide by zero, so that axis takes 1.
        _scaleOffset[axis] = scale == 0 ? 1 : own.LocalScale()[axis] / scale;
    }
}

void KinematicObjectFollow::OnUpdate() {
    if (!_lateUpdate)
        Follow();
}

void KinematicObjectFollow::OnLateUpdate() {
    if (_lateUpdate)
        Follow();
}

void KinematicObjectFollow::Follow() {
    Engine::Transform& own = GetTransform();
    const Engine::Transform& followed = *_followedObject;
    if (_followPosition) {
        const Engine::Vec3 target = followed.Position();
        // An override above 0 replaces the measured z offset: a target z of 4 with an override of
        // 2 gives 6, whatever was measured.
        const float depth =
            _ignoreZ ? own.Position().z : target.z + (_overrideZOffset > 0 ? _overrideZOffset : _positionOffset.z);
        own.SetPosition({target.x + _positionOffset.x, target.y + _positionOffset.y, depth});
    }
    if (_followRotation)
        FollowRotation(followed);
    // The scale offset is zero until measured and would flatten the object, so zero on all axes
    // counts as 1.
    if (_followScale)
        own.SetLocalScale(followed.LocalScale() * (_scaleOffset == Engine::Vec3(0) ? Engine::Vec3(1) : _scaleOffset));
}

void KinematicObjectFollow::FollowRotation(const Engine::Transform& followed) {
    // A w this close to 1 means a turn of under about 0.2 degrees, which is treated as no offset.
    const bool unturned = _rotationOffset.w > 0.999999f;
    GetTransform().SetRotation(unturned ? followed.Rotation() : _rotationOffset * followed.Rotation());
}

} // namespace Quorvel
