/*
 * Keeps enabled raycasters in a roster and finds the colliders under a screen point.
 * `ColliderRaycaster` converts the point through the camera on its own object and appends a hit
 * for each match, leaving the sorting to the caller.
 */
#include "engine/input/Raycaster.h"

#include "engine/core/Roster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

// The outermost group decides: a sortable of order 5 in a group of order 1 counts as 1. Without
// one the order is 0.
int DrawingOrder(const SceneObject& object) {
    const Sortable* sortable = object.FindAbove<Sortable>();
    while (sortable && sortable->Group())
        sortable = sortable->Group();
    return sortable ? sortable->Order() : 0;
}

} // namespace

void Raycaster::OnEnable() {
    Service<Roster<Raycaster>>().Add(*this);
}

void Raycaster::OnDisable() {
    Service<Roster<Raycaster>>().Remove(*this);
}

void ColliderRaycaster::Raycast(Vec2 screen, std::vector<PointerHit>& hits) {
    const Camera* camera = Owner().Find<Camera>();
    if (!camera || camera != Camera::Main() || !camera->ScreenRect().Contains(screen))
        return;
    const Vec2 point = camera->ScreenToWorld(screen);
    Service<Roster<Collider>>().ForEach([&](Collider& collider) {
        SceneObject& object = collider.Owner();
        // A trigger counts only if its own object has a handler, so other triggers do not block
        // what is behind them. A solid collider always counts.
        if (!collider.Contains(point) ||
            (collider.isTrigger && !object.Find<PressHandler>() && !object.Find<HoverHandler>()))
            return;
        hits.push_back({object, PointerHit::Layer::World, DrawingOrder(object), object.GetTransform().Position().z});
    });
}

} // namespace Engine
