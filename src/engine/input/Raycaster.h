#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// An object under the pointer. In front is the higher layer, then the higher order, then the lesser depth, then the
/// hit that was added later.
struct PointerHit {
    enum class Layer { World, Overlay };

    Ref<SceneObject> object;
    Layer layer = Layer::World;
    int order = 0;
    float depth = 0;
};

/// Finds what lies under a screen point, for as long as it is running.
class Raycaster : public Component {
public:
    /// Adds to `hits`, from back to front where they would otherwise tie.
    virtual void Raycast(Vec2 screen, std::vector<PointerHit>& hits) = 0;

protected:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
};

/// Hits colliders through the camera on its object, in the order in which their objects are drawn.
/// The pointer passes through a trigger unless its object listens to the pointer.
class ColliderRaycaster final : public Raycaster {
public:
    void Raycast(Vec2 screen, std::vector<PointerHit>& hits) override;
};

} // namespace Engine
