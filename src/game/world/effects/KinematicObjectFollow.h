#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// Copies another object's position, rotation or scale every frame.
class KinematicObjectFollow final : public Engine::Component {
public:
    static void Describe(Engine::Type<KinematicObjectFollow>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Follow();
    void FollowRotation(const Engine::Transform& followed);

    Engine::Ref<Engine::Transform> _followedObject;
    bool _followPosition = false, _ignoreZ = false, _followRotation = false, _followScale = false;
    bool _maintainOffset = false; // keeps the differences that it has when enabled
    bool _lateUpdate = false;
    float _overrideZOffset = 0; // counts when above 0

    Engine::Vec3 _positionOffset{0}, _scaleOffset{0};
    Engine::Quat _rotationOffset{1, 0, 0, 0};
};

} // namespace Quorvel
