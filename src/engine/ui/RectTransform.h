#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"

namespace Engine {

/// Gives an object a rectangle that is tied to its parent's. The object's own position is the rectangle's pivot;
/// content gives it from the anchors, and it follows them when the parent changes size.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's own; one that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    // Fractions of the parent's rectangle, from (0, 0) at its bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// A fraction of its own rectangle.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the anchors to the pivot.
    Vec2 Offset() const { return Vec2(GetTransform().LocalPosition()) - _anchorPoint; }
    void SetOffset(Vec2 offset);

    /// Moves both edges of one axis: `low` and `high` are their distances from their anchors, rightward or upward.
    void SetEdges(Axis axis, float low, float high);

    Vec2 Size() const { return _size; }
    /// Keeps the anchors and the pivot where they are.
    void SetLength(Axis axis, float length);
    /// Around the pivot.
    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }

    /// The box around it, in screen pixels.
    Rect ScreenRect() const;
    /// The same under a known view.
    Rect ScreenRect(const Mat4& worldToScreen) const;
    /// From the pivot, whatever the mode of its canvas.
    Vec2 ScreenToLocal(Vec2 screen) const;

    /// Catches up with its parent, which it needs only after being given a new one.
    void Follow();

    Event<> Resized;
    /// A layout group above it leaves it alone.
    bool ignoreLayout = false;

private:
    void OnValidate() override;
    Rect ParentRect() const;
    void MoveChildren();
    Mat4 WorldToScreen() const;

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{0};
    Vec2 _anchorPoint{0}; // in the parent's space; the part of the local position that the anchors account for
    Vec2 _size{0};
    bool _loaded = false;
};

} // namespace Engine
