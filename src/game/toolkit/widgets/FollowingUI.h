#pragma once

#include "engine/ui/Canvas.h"

namespace Quorvel {

/// Keeps an element of the interface over an object of the world. On a world canvas it moves only when asked.
class FollowingUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<FollowingUI>& type);

    void SetOnTarget();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Transform> _followedObject;
    Engine::Vec2 _offset{0}; // world units
    bool _placeOnEnable = false;
    Engine::CanvasMode _renderMode = Engine::CanvasMode::Overlay;
};

} // namespace Quorvel
