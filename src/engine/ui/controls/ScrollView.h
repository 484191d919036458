#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Slides a child that is longer than its own rectangle, by dragging, by the wheel and after the selection.
/// It starts at the top or the left each time it is enabled.
class ScrollView final : public Component, public PressHandler, public ScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// Toward the end of the content, in its units.
    void ScrollBy(float distance);
    /// By as little as brings a rectangle of the content into view.
    void Reveal(const RectTransform& rect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerScroll(const PointerEvent& event) override;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// How far a screen point lies from the view's top or left.
    float DistanceOf(Vec2 screen) const;

    Ref<RectTransform> _content, _view;
    Axis _axis = Axis::Vertical;
    float _scroll = 0, _lastScroll = 0;
    float _speed = 0; // units a second, kept for a while after a fling
    bool _held = false;
};

} // namespace Engine
