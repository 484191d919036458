#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Where a scene object is. Every object has one. World y points up and z away from the camera.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    /// Null for a root.
    Transform* Parent() const { return _parent; }

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalPosition(Vec3 position) {
        _position = position;
        Touch();
    }
    void SetLocalScale(Vec3 scale) {
        _scale = scale;
        Touch();
    }
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return _parent ? _parent->ToWorld(_position) : _position; }
    void SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales down to here, signs included.
    Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

    const Mat4& LocalToWorld() const {
        if (_stale)
            Refresh();
        return _toWorld;
    }
    Vec3 ToWorld(Vec3 point) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 point) const;

private:
    friend class SceneObject;

    void Touch() {
        if (!_stale)
            Invalidate();
    }
    void Invalidate();
    void Refresh() const;

    Transform* _parent = nullptr;
    Vec3 _position{0}, _scale{1};
    mutable bool _stale = true; // and then so is everything below
    Quat _rotation{1, 0, 0, 0};
    mutable Mat4 _toWorld{1};
};

} // namespace Engine
