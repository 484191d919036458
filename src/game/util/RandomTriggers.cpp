/*
 * Picks a random event to raise, or a random position for a transform handed in by the caller.
 */
#include "game/util/RandomTriggers.h"

#include "engine/core/Random.h"

namespace Quorvel {

void RandomTrigger::Describe(Engine::Type<RandomTrigger>& type) {
    type.Field("_triggers", &RandomTrigger::_triggers)
        .Operation("InvokeRandomTrigger", &RandomTrigger::InvokeRandomTrigger);
}

void RandomTrigger::InvokeRandomTrigger() {
    // The size is passed as an excluded upper bound: three events need an index from 0 to 2. An
    // empty list raises nothing.
    if (!_triggers.empty())
        _triggers[Engine::Random::Range(0, static_cast<int>(_triggers.size()))].Raise();
}

void RandomPositionBetweenPoints::Describe(Engine::Type<RandomPositionBetweenPoints>& type) {
    type.Field("_pointA", &RandomPositionBetweenPoints::_pointA)
        .Field("_pointB", &RandomPositionBetweenPoints::_pointB)
        .Field("_radius", &RandomPositionBetweenPoints::_radius)
        .Operation("SetRandomPosition", &RandomPositionBetweenPoints::SetRandomPosition);
}

void RandomPositionBetweenPoints::SetRandomPosition(Engine::Ref<Engine::Transform> transform) {
    Engine::Vec3 position(0);
    // Each axis is drawn by itself, so the result fills the box rather than lying on the line from
    // A to B.
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = Engine::Random::Range(_pointA[axis], _pointB[axis]);
    transform->SetPosition(position);
}

} // namespace Quorvel
