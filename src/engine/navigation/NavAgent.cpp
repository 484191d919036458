/*
 * Moves an object along the path that a NavMesh finds for its radius. SetDestination plans it;
 * Step walks it and remembers where it left the object, to notice when something else moves it.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Roster.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float Reached = 0.001f; // world units

} // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("radius", &NavAgent::radius)
        .Field("speed", &NavAgent::speed)
        .Field("mesh", &NavAgent::_mesh)
        .Property("remainingDistance", &NavAgent::RemainingDistance);
}

void NavAgent::OnValidate() {
    radius = std::max(radius, 0.f);
}

void NavAgent::OnEnable() {
    Service<Roster<NavAgent>>().Add(*this);
}

void NavAgent::OnDisable() {
    Service<Roster<NavAgent>>().Remove(*this);
    ResetPath();
}

NavMesh* NavAgent::Mesh() {
    if (!_mesh)
        _mesh = FindFirst<NavMesh>();
    return _mesh.Get();
}

void NavAgent::SetDestination(Vec2 destination) {
    _path.clear();
    _expected = Position();
    if (NavMesh* mesh = Mesh())
        mesh->AreaFor(radius).FindPath(_expected, destination, _path);
    if (_path.empty())
        Log::Warning("{} has no ground to walk on", Name());
    // Reversed, so that a point passed comes off the back cheaply and the goal is at the front.
    // Points already reached go at once, which empties the path if the agent is there.
    std::ranges::reverse(_path);
    while (!_path.empty() && glm::distance(_path.back(), _expected) < Reached)
        _path.pop_back();
}

void NavAgent::ResetPath() {
    _path.clear();
    _velocity = Vec2(0);
}

float NavAgent::RemainingDistance() const {
    float length = 0;
    Vec2 from = Position();
    for (auto point = _path.rbegin(); point != _path.rend(); ++point)
        length += glm::distance(std::exchange(from, *point), *point);
    return length;
}

Vec2 NavAgent::DesiredVelocity() const {
    return _path.empty() ? Vec2(0) : Normalized(_path.back() - Position()) * speed;
}

void NavAgent::Step(float seconds) {
    _velocity = Vec2(0);
    if (_path.empty() || seconds <= 0)
        return;
    // The new path leads to the old one's end and starts from the present position, so the shove
    // does not count towards the velocity.
    if (glm::distance(Position(), _expected) > Reached) // something else moved it
        SetDestination(_path.front());

    const Vec2 start = _expected;
    for (float stride = speed * seconds; !_path.empty() && stride > 0;) {
        const float distance = glm::distance(_expected, _path.back());
        // With a speed of 3.5 and 0.1 seconds the stride is 0.35: a point 0.2 away is passed, and
        // 0.15 is left for the next leg. The slack takes in a point just beyond the stride.
        if (distance > stride + Reached) {
            _expected += (_path.back() - _expected) * (stride / distance);
            break;
        }
        stride -= distance;
        _expected = _path.back();
        _path.pop_back();
    }
    GetTransform().SetPosition(Vec3(_expected, GetTransform().Position().z));
    _velocity = (_expected - start) / seconds;
}

} // namespace Engine
