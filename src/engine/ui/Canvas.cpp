/*
 * Fits canvases to the screen or a camera's view, and draws and hit-tests the graphics below them.
 * Survey flattens the hierarchy into a list, outer before inner, and works out the alpha, pointer
 * blocking and clip around each entry. DrawGraphics walks that list forwards and GraphicAt
 * backwards, so what is drawn last is hit first. The service refits the running canvases, rebuilds
 * stale layouts and draws the overlays in order.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <ranges>

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Sortable>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("referenceSize", &Canvas::referenceSize)
        .Property("scaleFactor", &Canvas::ScaleFactor);
}

void Canvas::OnValidate() {
    // Fit divides by both sides, so neither may reach zero.
    referenceSize = glm::max(referenceSize, Vec2(1));
}

void Canvas::OnCreate() {
    RectTransform::Of(Owner());
    Owner().Add<CanvasRaycaster>();
    Fit(); // what lies below may note where it stands as it is created
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Service<Canvases>().Add(*this);
    Fit();
    Layout::MarkStale();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Service<Canvases>().Remove(*this);
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->FindAbove<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::Camera && !root.camera);
}

float Canvas::ScaleFactor() const {
    // Column 1 of the matrix is the root's y axis, so its length on the screen is the number of
    // pixels in one unit.
    return glm::length(Vec2(WorldToScreen() * Root().GetTransform().LocalToWorld()[1]));
}

Mat4 Canvas::WorldToScreen() const {
    const Camera* main = IsOverlay() ? nullptr : Camera::Main();
    return main ? main->WorldToScreenMatrix() : Mat4(1);
}

void Canvas::Fit() {
    // World canvases keep the size they were given, and inner ones leave the fitting to their
    // root.
    if (mode == CanvasMode::World || &Root() != this)
        return;
    const bool overlay = IsOverlay();
    // The camera is there in the second case, since without one the canvas would be an overlay.
    // Its view is twice the half height tall, and wider by the aspect.
    const Vec2 view = overlay ? ScreenSize() : Vec2(camera->Aspect(), 1) * (2 * camera->halfHeight);
    const Vec2 centre = overlay ? view / 2.f : Vec2(camera->GetTransform().Position());
    // A screen held the other way round from the reference fits the reference turned with it.
    const bool turned = (view.x < view.y) != (referenceSize.x < referenceSize.y);
    const Vec2 reference = turned ? Vec2(referenceSize.y, referenceSize.x) : referenceSize;
    // The tighter axis decides. A view of 2560 by 1080 against 1920 by 1080 gives the smaller of
    // 1.33 and 1, so the canvas becomes 2560 by 1080 units.
    const float scale = std::min(view.x / reference.x, view.y / reference.y);
    // A view without any extent leaves the canvas as it was, and keeps the divisions below from
    // zero.
    if (!(scale > 0))
        return;

    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetPivot(Vec2(0.5f));
    rect.SetLength(Axis::Horizontal, view.x / scale);
    rect.SetLength(Axis::Vertical, view.y / scale);
    Transform& transform = GetTransform();
    if (Vec2(transform.Position()) != centre || transform.LocalScale().y != scale) {
        transform.SetPosition({centre, 0});
        transform.SetLocalScale({scale, scale, 1});
    }
}

// Returns the index that entries further in use as `outer`. An object with neither a group nor a
// clip area adds nothing and hands on the index it got.
std::size_t Canvas::ListSurroundings(SceneObject& object, std::size_t outer) {
    auto* group = object.Find<CanvasGroup>();
    auto* clip = object.Find<ClipArea>();
    if (!group && !clip)
        return outer;
    _entries.push_back({nullptr, group, clip, object.Find<RectTransform>(), outer, {}});
    return _entries.size() - 1;
}

// Recurses to the top before adding anything, so that the outermost ancestor comes first. Index 0,
// the screen, ends the chain.
std::size_t Canvas::ListAncestors(SceneObject* object) {
    return object ? ListSurroundings(*object, ListAncestors(object->Parent())) : 0;
}

void Canvas::List(SceneObject& object, std::size_t outer) {
    outer = ListSurroundings(object, outer);
    object.ForEach<Graphic>([&](Graphic& graphic) { _entries.push_back({graphic, {}, {}, {}, outer, {}}); });
    // Stops at inner canvases, which list and draw their own graphics.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (SceneObject& child = object.Child(i); child.IsActive() && !child.Find<Canvas>())
            List(child, outer);
}

void Canvas::Survey(const Mat4& worldToScreen) {
    // The list is rebuilt only when the hierarchy has changed; the surroundings below are worked
    // out on every call, since alpha and rectangles may change without that.
    if (std::exchange(_entriesVersion, HierarchyVersion()) != HierarchyVersion()) {
        _entries.assign(1, {});
        List(Owner(), ListAncestors(Owner().Parent()));
    }
    // An entry's `outer` never lies behind it, so one pass forwards is enough. Alphas multiply: a
    // group at 0.5 inside another at 0.5 leaves 0.25.
    for (Entry& entry : _entries) {
        Surroundings& around = entry.surroundings = _entries[entry.outer].surroundings;
        if (const CanvasGroup* group = entry.group.Get(); group && group->IsEnabled()) {
            around.alpha *= Clamp01(group->alpha);
            around.blocksPointer &= group->blocksPointer;
        }
        if (entry.clip && entry.clip->IsEnabled() && entry.clipRect) {
            const Rect own = entry.clipRect->ScreenRect(worldToScreen);
            around.clip = Intersection(around.clip.value_or(own), own);
        }
    }
}

void Canvas::Draw(Painter& painter) {
    // Overlays are left to DrawOverlays, or they would be drawn twice.
    if (!IsOverlay())
        DrawGraphics(painter);
}

void Canvas::DrawGraphics(Painter& painter) {
    Survey(painter.View());
    const Rect whole = painter.Clip();
    for (const Entry& entry : _entries) {
        Graphic* graphic = entry.graphic.Get();
        if (!graphic || !graphic->IsRunning())
            continue;
        const Material* finish = graphic->material.Get();
        Color tint = finish ? graphic->color * finish->color : graphic->color;
        tint.a *= entry.surroundings.alpha;
        const std::optional<Rect>& clip = entry.surroundings.clip;
        if (!(tint.a > 0) || (clip && Intersection(*clip, graphic->GetRect().ScreenRect(painter.View())).height <= 0))
            continue;
        // Narrows the painter's own clip and never widens it; the whole is put back after the
        // loop.
        painter.SetClip(clip ? Intersection(*clip, whole) : whole);
        Guarded(graphic, [&] { graphic->Draw(painter, tint, finish ? finish->blend : Blend::Cover); });
    }
    painter.SetClip(whole);
}

Graphic* Canvas::GraphicAt(Vec2 screen) {
    const Mat4 view = WorldToScreen();
    Survey(view);
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        Graphic* graphic = entry->graphic.Get();
        const Surroundings& around = entry->surroundings;
        if (!graphic || !graphic->IsRunning() || !graphic->blocksPointer || !around.blocksPointer ||
            (around.clip && !around.clip->Contains(screen)))
            continue;
        const RectTransform& rect = graphic->GetRect();
        const Rect box = rect.ScreenRect(view);
        // The screen box is tested first, then the point in local coordinates, which settles it
        // for a turned rectangle.
        if (box.width > 0 && box.Contains(screen) && rect.LocalRect().Contains(rect.ScreenToLocal(screen)))
            return graphic;
    }
    return nullptr;
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(_running, Ref(canvas));
}

void Canvases::Arrange() {
    // Sizes come first, so that the layouts are rebuilt for the new ones.
    for (std::size_t i = 0; i < _running.size(); ++i)
        _running[i]->Fit();
    if (!Layout::IsStale())
        return;
    for (std::size_t i = 0; i < _running.size(); ++i)
        if (Canvas& canvas = *_running[i]; &canvas.Root() == &canvas)
            Guarded(&canvas, [&] { Layout::Rebuild(RectTransform::Of(canvas.Owner())); });
    Layout::MarkFresh();
}

const std::vector<Ref<Canvas>>& Canvases::BackToFront() {
    const auto before = [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        // False sorts before true, so an overlay comes after every other canvas whatever its
        // order.
        return std::pair(a->IsOverlay(), a->Order()) < std::pair(b->IsOverlay(), b->Order());
    };
    if (!std::ranges::is_sorted(_running, before))
        std::ranges::stable_sort(_running, before);
    return _running;
}

void Canvases::DrawOverlays(Painter& painter) {
    for (const Ref<Canvas>& canvas : BackToFront())
        if (canvas->IsOverlay())
            canvas->DrawGraphics(painter);
}

} // namespace Engine
