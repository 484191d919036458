#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace Quorvel {

/// Lets editor events and timelines play animations on one track of a skeleton, and turn it round.
class SkeletonAnimationManipulator final : public Engine::Component {
public:
    static void Describe(Engine::Type<SkeletonAnimationManipulator>& type);

    void SetAnimation(const std::string& animation);
    void Flip();

private:
    void OnValidate() override;

    Engine::Ref<Engine::SkeletonAnimation> _skel;
    int _layer = 0;
    bool _loop = true;
};

} // namespace Quorvel
