/*
 * Works out a rectangle from its parent's, its anchors, its pivot and its size delta, and hands
 * changes down the tree. Setters of these values store them and call Follow, which moves the
 * object along with its anchor point and, on a new size, has the children follow in turn. Until
 * OnValidate sets `_loaded`, Follow does nothing, so half-loaded values move nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::AnchorMin, [](RectTransform& self, Vec2 at) { self.SetAnchors(at, at); })
        .Field("anchorMin", &RectTransform::AnchorMin,
               [](RectTransform& self, Vec2 min) { self.SetAnchors(min, self._anchorMax); })
        .Field("anchorMax", &RectTransform::AnchorMax,
               [](RectTransform& self, Vec2 max) { self.SetAnchors(self._anchorMin, max); })
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("ignoreLayout", &RectTransform::ignoreLayout)
        .Field("_anchorPoint", &RectTransform::_anchorPoint) // so that a copy's position means the same
        .Property("offset", &RectTransform::Offset, &RectTransform::SetOffset)
        .Property("rect", &RectTransform::LocalRect)
        .Property("screenRect", [](RectTransform& self) { return self.ScreenRect(); });
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* own = object.Find<RectTransform>())
        return *own;
    auto& added = object.Add<RectTransform>();
    // With a size delta of 0, anchors in opposite corners make it exactly as large as its parent's
    // rectangle.
    added.SetAnchors(Vec2(0), Vec2(1));
    // What lies below was placed against nothing so far.
    object.ForEachBelow<RectTransform>([](RectTransform& below) { below.Follow(); }, Inactive::Include);
    return added;
}

void RectTransform::OnValidate() {
    _loaded = true;
    Follow();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Follow();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot || !_loaded)
        return;
    Follow();
    // LocalRect is measured from the pivot and has shifted, but the size may be the same, in which
    // case Follow does not reach the children.
    MoveChildren();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Follow();
}

void RectTransform::SetOffset(Vec2 offset) {
    GetTransform().SetLocalPosition({_anchorPoint + offset, GetTransform().LocalPosition().z});
}

// With edges at 10 and -20 and a pivot of 0.5, the offset is -5 and the size delta -30: between
// anchors 400 apart, the rectangle runs from 10 to 380.
void RectTransform::SetEdges(Axis axis, float low, float high) {
    Vec2 offset = Offset();
    Along(axis, offset) = LerpUnclamped(low, high, Along(axis, _pivot));
    SetOffset(offset);
    Along(axis, _sizeDelta) = high - low;
    Follow();
}

void RectTransform::SetLength(Axis axis, float length) {
    if (Approximately(length, Along(axis, _size)))
        return;
    // Solves size = span + delta for the delta: a length of 250 between anchors 400 apart gives
    // -150.
    Along(axis, _sizeDelta) = length - Along(axis, ParentRect().Size() * (_anchorMax - _anchorMin));
    Follow();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = Owner().Parent() ? Owner().Parent()->Find<RectTransform>() : nullptr;
    // Without a parent rectangle all anchors fall on the origin, and the size is the size delta
    // alone.
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::Follow() {
    if (!_loaded)
        return;
    const Rect parent = ParentRect();
    const Vec2 span = parent.Size() * (_anchorMax - _anchorMin);
    // The pivot's share of the space between the anchors. In a parent from -400 to 400, anchors at
    // 0.25 and 0.75 with a pivot of 0.5 give -400 + 200 + 200 = 0.
    if (const Vec2 point = parent.Min() + parent.Size() * _anchorMin + span * _pivot; point != _anchorPoint) {
        // Offset subtracts `_anchorPoint`, so it must be read before that changes. Set again
        // afterwards, it carries the object along with its anchors.
        const Vec2 offset = Offset();
        _anchorPoint = point;
        SetOffset(offset);
    }
    // An unchanged size ends the walk down this branch. Listeners hear of a new one after the
    // children have followed.
    if (const Vec2 size = span + _sizeDelta; std::exchange(_size, size) != size) {
        MoveChildren();
        Resized.Raise();
    }
}

void RectTransform::MoveChildren() {
    Layout::MarkStale();
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        if (auto* child = Owner().Child(i).Find<RectTransform>())
            child->Follow();
}

Mat4 RectTransform::WorldToScreen() const {
    const Canvas* canvas = Owner().FindAbove<Canvas>();
    return canvas ? canvas->WorldToScreen() : Mat4(1);
}

Rect RectTransform::ScreenRect() const {
    return ScreenRect(WorldToScreen());
}

Rect RectTransform::ScreenRect(const Mat4& worldToScreen) const {
    const Mat4 toScreen = worldToScreen * GetTransform().LocalToWorld();
    const Vec2 centre = toScreen * Vec4(LocalRect().Center(), 0, 1);
    // Adds up what both sides cover along each screen axis, so a turned rectangle is enclosed
    // whole: 100 by 50 turned by 90 degrees gives 50 by 100.
    const Vec2 size = glm::abs(Vec2(toScreen[0]) * _size.x) + glm::abs(Vec2(toScreen[1]) * _size.y);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const Mat4 toScreen = WorldToScreen() * GetTransform().LocalToWorld();
    const Vec2 x = toScreen[0], y = toScreen[1], point = screen - Vec2(toScreen[3]);
    // Solves for the two local coordinates by Cramer's rule. The area is 0 when the rectangle is
    // scaled flat or seen edge-on; the pivot is returned then, without a division by zero.
    const float area = x.x * y.y - x.y * y.x;
    return area == 0 ? Vec2(0) : Vec2(point.x * y.y - point.y * y.x, x.x * point.y - x.y * point.x) / area;
}

} // namespace Engine
