#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// Raises one of its events, chosen at random.
class RandomTrigger final : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomTrigger>& type);

    void InvokeRandomTrigger();

private:
    std::vector<Engine::EditorEvent<>> _triggers;
};

/// Puts things anywhere in the box between two points of the world.
class RandomPositionBetweenPoints final : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomPositionBetweenPoints>& type);

    void SetRandomPosition(Engine::Ref<Engine::Transform> transform);

private:
    Engine::Vec3 _pointA{0}, _pointB{0};
    float _radius = 0.1f; // content may carry it; it changes nothing in play
};

} // namespace Quorvel
