#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace Quorvel {

/// Keeps its object on a bone. It is cheapest as a direct child of the skeleton's object.
class CustomBoneFollower final : public Engine::Component {
public:
    /// The axis that keeps its direction under a mirroring that is not followed.
    enum class AxisOrientation { XAxis = 1, YAxis = 2 };

    static void Describe(Engine::Type<CustomBoneFollower>& type);

    Engine::Ref<Engine::SkeletonAnimation> SkeletonRenderer() const { return skeletonRenderer; }
    void SetSkeletonRenderer(Engine::Ref<Engine::SkeletonAnimation> renderer);
    /// False, and logged, when the skeleton has no such bone.
    bool SetBone(const std::string& name);
    void Initialize();

    std::string boneName;
    bool followXYPosition = true, followZPosition = true, followBoneRotation = false, followSkeletonFlip = true;
    bool followLocalScale = false, followParentWorldScale = false, initializeOnAwake = true;
    AxisOrientation maintainedAxisOrientation = AxisOrientation::XAxis;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Degrees within the skeleton's object.
    float BoneRotation() const;
    void FollowLocally();
    /// Gives -1 when the follower's parent and the skeleton are mirrored vertically against each other, else 1.
    float FollowInWorld();
    void FollowScale(float flip);

    Engine::Ref<Engine::SkeletonAnimation> skeletonRenderer;
    bool valid = false;
    std::optional<int> bone;
    Engine::Ref<Engine::Transform> skeletonTransform;
    bool skeletonTransformIsParent = false;
};

} // namespace Quorvel
