#pragma once

#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {

/// Shrinks its object, never above its own size on the screen, until a box fits inside the parent's rectangle, and
/// keeps the object's rectangle over the whole parent, so that what is anchored to its edges stays at the parent's
/// edges. The box holds the rectangle of `fits` and those of its active children, centred on its pivot, widened by
/// `around`, with `margin` to spare on every side. Its anchors are expected to span the parent. Its other children
/// that are pinned to one point of it, such as a button in a corner, stay as large on the screen as content made
/// them, as far from that point: they grow, and what lies in them should follow their size.
class ScaleToFit final : public Component {
public:
    static void Describe(Type<ScaleToFit>& type);

    float Scale() const;

private:
    /// One that keeps its size, as content put it.
    struct Kept {
        Ref<RectTransform> rect;
        Vec2 offset{0}, size{0};
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Fit();

    Ref<RectTransform> _fits;
    Vec2 _around{0};
    float _margin = 24;
    std::vector<Kept> _kept;
    Ref<RectTransform> _parent; // the one listened to
    bool _settled = false;      // fitted again after its first frame, for the screen below
    Vec2 _settledFor{0};
};

} // namespace Engine
