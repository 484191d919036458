#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Quorvel {

/// The picture of the hammer: raised at its parent, down on its target, or hidden.
class HammerVisual final : public Engine::Component {
public:
    static void Describe(Engine::Type<HammerVisual>& type);

    void PrepareSlam();
    void Slam(Engine::Ref<Engine::Transform> slamTransform);
    void Hide() { _renderer->SetEnabled(false); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::Sprite> _HammerUp, _HammerDown; // NOLINT(bugprone-reserved-identifier): content's names
    Engine::Ref<Engine::Transform> _rendererTransform;
};

/// Mirrors a character to face a point, unless that is nearly straight above or below it.
class CharlieVisual final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharlieVisual>& type);

    void Turn(Engine::Ref<Engine::Transform> lookTransform);

private:
    float _deadZone = 0.8f; // units to either side
    bool _facingRight = false;
};

} // namespace Quorvel
