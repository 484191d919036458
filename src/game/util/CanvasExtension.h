#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel {

class CanvasExtension {
public:
    /// Where a point of the world lies on the canvas: in screen pixels on an overlay, unchanged on any other.
    static Engine::Vec2 WorldToCanvasPoint(const Engine::Canvas& canvas, Engine::Vec2 point);
    /// A canvas without a camera counts as an overlay.
    static Engine::CanvasMode GetEffectiveRenderMode(const Engine::Canvas& canvas);
};

class RectTransformExtension {
public:
    /// Null when there is none on it or above.
    static Engine::Canvas* GetCanvas(const Engine::RectTransform& rect);
    // In screen pixels, for a rectangle whose parent fills the screen.
    static float GetWidth(const Engine::RectTransform& rect) { return PixelSize(rect).x; }
    static float GetHeight(const Engine::RectTransform& rect) { return PixelSize(rect).y; }
    /// In its parent's space.
    static Engine::Vec3 GetCenter(const Engine::RectTransform& rect);

private:
    static Engine::Vec2 PixelSize(const Engine::RectTransform& rect);
};

} // namespace Quorvel
