#pragma once

#include "engine/render/Camera.h"

namespace Quorvel {

/// Finds where a line leaves a camera's view.
class ViewportUtility {
public:
    explicit ViewportUtility(const Engine::Camera& camera) : _camera(camera) {}

    /// On the way from the view's centre to the target; zero when the target is the centre.
    Engine::Vec3 GetPosition(Engine::Vec3 target) const;
    /// Where the ray crosses the planes of the view's left, right, bottom and top. Returns how many it wrote.
    std::size_t GetFrustrumIntersections(Engine::Vec3 from, Engine::Vec3 to, std::span<Engine::Vec3> buffer) const;

private:
    const Engine::Camera& _camera; // made for the length of a call: the view may have any size at the next
};

} // namespace Quorvel
