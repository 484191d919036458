#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace Quorvel {

/// Pins a bone of the skeleton on its object to a target.
class BoneConstraint final : public Engine::Component {
public:
    static void Describe(Engine::Type<BoneConstraint>& type);

    Engine::Ref<Engine::Transform> Target() const { return _target; }
    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = target; }

private:
    void OnValidate() override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnim;
    std::string _constrainedBone;
    Engine::Ref<Engine::Transform> _target;
    std::optional<int> _bone;
};

} // namespace Quorvel
