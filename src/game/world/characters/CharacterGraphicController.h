#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/world/characters/PlayerController.h"

namespace Quorvel {

/// Shows a character's travel on its skeleton: walking or idle, facing left or right.
class CharacterGraphicController final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterGraphicController>& type);

    void FlipCharacter(Engine::Vec3 direction);

private:
    void OnValidate() override;
    void OnCreate() override;

    Engine::Ref<PlayerController> _controller;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    std::string _walkAnim = "walk", _idleAnim = "idle";
};

} // namespace Quorvel
