#pragma once

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Walks its object along shortest paths in x and y, at an even speed and without turning it. Agents pass through
/// one another.
class NavAgent final : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    /// Its own, or else the first in the loaded scenes; null when there is none.
    NavMesh* Mesh();

    /// Heads for the nearest point to it that can be reached. Without ground to stand on, it stays where it is.
    void SetDestination(Vec2 destination);
    void ResetPath();

    /// Along the path; exactly 0 on arrival and without one.
    float RemainingDistance() const;
    /// How it is about to move.
    Vec2 DesiredVelocity() const;
    /// How it moved in the last frame.
    Vec2 Velocity() const { return _velocity; }

    /// For the frame.
    void Step(float seconds);

    float radius = 0.5f; // how far it keeps from the edges
    float speed = 3.5f;  // units a second

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 Position() const { return GetTransform().Position(); }

    Ref<NavMesh> _mesh;
    std::vector<Vec2> _path; // the points still ahead, the next one last
    Vec2 _expected{0};       // where it left its object
    Vec2 _velocity{0};
};

} // namespace Engine
