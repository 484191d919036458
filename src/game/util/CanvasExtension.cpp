/*
 * Measures UI rectangles in screen pixels and maps world points onto a canvas. The root canvas
 * decides the mode, so nested canvases follow it.
 */
#include "game/util/CanvasExtension.h"

namespace Quorvel {

Engine::Vec2 CanvasExtension::WorldToCanvasPoint(const Engine::Canvas& canvas, Engine::Vec2 point) {
    if (GetEffectiveRenderMode(canvas) != Engine::CanvasMode::Overlay)
        return point;
    return Engine::Ref(Engine::Camera::Main())->WorldToScreen({point, 0});
}

Engine::CanvasMode CanvasExtension::GetEffectiveRenderMode(const Engine::Canvas& canvas) {
    const Engine::Canvas& root = canvas.Root();
    // Without a camera the mode set on the root is ignored.
    return root.camera ? root.mode : Engine::CanvasMode::Overlay;
}

Engine::Canvas* RectTransformExtension::GetCanvas(const Engine::RectTransform& rect) {
    return rect.Owner().FindAbove<Engine::Canvas>();
}

Engine::Vec2 RectTransformExtension::PixelSize(const Engine::RectTransform& rect) {
    // Anchors 0.25 to 0.75 on a 1920 pixel screen give 960; a size delta of 100 at scale 1.5 adds
    // 150, so 1110.
    return (rect.AnchorMax() - rect.AnchorMin()) * Engine::ScreenSize() +
           rect.SizeDelta() * Engine::Ref(GetCanvas(rect))->ScaleFactor();
}

Engine::Vec3 RectTransformExtension::GetCenter(const Engine::RectTransform& rect) {
    return {Engine::Vec2(rect.GetTransform().LocalPosition()) + rect.LocalRect().Center(), 0};
}

} // namespace Quorvel
