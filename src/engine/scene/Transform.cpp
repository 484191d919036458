/*
 * Keeps a position, rotation and scale relative to the parent, and derives world values by going
 * up the chain of parents. The world matrix is cached: a setter marks it stale together with those
 * of all descendants, and the next read rebuilds it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

void Transform::Describe(Type<Transform>& type) {
    // A scale written as [x, y] must not flatten z.
    const auto setScale = [](Transform& self, Vec3 scale) {
        self.SetLocalScale({scale.x, scale.y, scale.z == 0 ? self._scale.z : scale.z});
    };
    type.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Field("localScale", &Transform::LocalScale, setScale)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

void Transform::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    Touch();
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate is the inverse for unit quaternions, so this takes the parent's turn off the
    // front of the world rotation.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToWorld(Vec3 point) const {
    return Vec3(LocalToWorld() * Vec4(point, 1));
}

Vec3 Transform::ToLocal(Vec3 point) const {
    // Undoes the steps of `Refresh` in reverse: parent, position, rotation, then scale. For a root
    // at x = 10 with scale 2, 14 gives (14 - 10) / 2 = 2.
    Vec3 local = glm::conjugate(_rotation) * ((_parent ? _parent->ToLocal(point) : point) - _position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

// `Touch` stops at a child that is already stale, which is right only while everything below a
// stale transform is stale too.
void Transform::Invalidate() {
    _stale = true;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        Owner().Child(i).GetTransform().Touch();
}

void Transform::Refresh() const {
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    const Mat4 local(Vec4(turn[0] * _scale.x, 0), Vec4(turn[1] * _scale.y, 0), Vec4(turn[2] * _scale.z, 0),
                     Vec4(_position, 1));
    // Reading the parent's matrix refreshes it first, so no transform becomes fresh under a stale
    // parent.
    _toWorld = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
}

} // namespace Engine
