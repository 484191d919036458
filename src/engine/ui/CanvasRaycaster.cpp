/*
 * Reports at most one hit: the frontmost blocking graphic of the canvas on its own object, with
 * that canvas's layer and order.
 */
#include "engine/ui/CanvasRaycaster.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasRaycaster::Raycast(Vec2 screen, std::vector<PointerHit>& hits) {
    auto* canvas = Owner().Find<Canvas>();
    if (const Graphic* graphic = canvas && canvas->IsRunning() ? canvas->GraphicAt(screen) : nullptr)
        hits.push_back({graphic->Owner(), canvas->IsOverlay() ? PointerHit::Layer::Overlay : PointerHit::Layer::World,
                        canvas->Order(), GetTransform().Position().z});
}

} // namespace Engine
