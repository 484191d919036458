#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class CanvasMode {
    Overlay, // over everything; world positions on it are screen pixels
    Camera,  // fills its camera's view and sorts among the sprites; without a camera it is an overlay
    World,   // stays where it is put and sorts among the sprites
};

/// Draws the graphics below it. Canvases are drawn by their order; one inside another takes
/// its mode and size from the outermost and only sorts on its own.
class Canvas final : public Renderer {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas around it, or itself.
    const Canvas& Root() const;
    bool IsOverlay() const;
    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    Mat4 WorldToScreen() const;

    /// The frontmost of its own graphics that blocks the pointer at that screen point; null when there is none.
    Graphic* GraphicAt(Vec2 screen);

    /// Takes the size of the screen or of its camera's view.
    void Fit();
    void DrawGraphics(Painter& painter);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    /// It scales so that this much always fits, turned upright on an upright screen, and grows along the axis
    /// that has room to spare.
    Vec2 referenceSize{1920, 1080};

private:
    /// What the groups and clip areas around a graphic come to.
    struct Surroundings {
        float alpha = 1;
        bool blocksPointer = true;
        std::optional<Rect> clip; // in screen pixels
    };

    /// One component that matters for drawing. It holds for the later entries that name it as `outer`.
    struct Entry {
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<ClipArea> clip;
        Ref<RectTransform> clipRect;
        std::size_t outer = 0;
        Surroundings surroundings;
    };

    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

    std::size_t ListSurroundings(SceneObject& object, std::size_t outer);
    std::size_t ListAncestors(SceneObject* object);
    void List(SceneObject& object, std::size_t outer);
    /// Brings `_entries` and their surroundings up to date.
    void Survey(const Mat4& worldToScreen);

    std::vector<Entry> _entries; // the first stands for the screen
    std::uint64_t _entriesVersion = 0;
};

/// The running canvases, as `Service<Canvases>()`.
class Canvases {
public:
    void Add(Canvas& canvas) { _running.emplace_back(canvas); }
    void Remove(Canvas& canvas);

    /// Fits each to the screen and rebuilds the layouts if anything has changed.
    void Arrange();
    void DrawOverlays(Painter& painter);

    /// Overlays last; equal orders as they were enabled.
    const std::vector<Ref<Canvas>>& BackToFront();

private:
    std::vector<Ref<Canvas>> _running;
};

} // namespace Engine
