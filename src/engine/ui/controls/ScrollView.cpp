/*
 * Slides a content rectangle along one axis of a view. `_scroll` is how far the content has moved
 * past its start, at the left or the top; drags, the wheel, Reveal and the glide after a release
 * all change it through ScrollBy, which keeps it in range. OnLateUpdate takes the speed from the
 * drag and lets it die down once released.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float WheelStep = 120, RevealMargin = 24; // units
constexpr float Friction = 5;                       // a second
constexpr float RestingSpeed = 10;

} // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content)
        .Field("axis", &ScrollView::_axis)
        .Property("scroll", &ScrollView::_scroll)
        .Operation("ScrollBy", &ScrollView::ScrollBy);
}

void ScrollView::OnValidate() {
    _view = Owner().Find<RectTransform>();
    // ScrollBy sets the content's local position from the view's rectangle, which works only for a
    // direct child.
    if (!_view || !_content || _content->Owner().Parent() != &Owner())
        throw Error("a scroll view needs a rectangle, and a child as its \"content\"");
}

void ScrollView::OnEnable() {
    _scroll = _lastScroll = _speed = 0;
    _held = false;
}

void ScrollView::ScrollBy(float distance) {
    // Content of 900 in a view of 600 scrolls from 0 to 300. Shorter content has a range of 0 and
    // stays at its start.
    _scroll = std::clamp(_scroll + distance, 0.f, std::max(0.f, Along(_axis, _content->Size() - _view->Size())));
    // Lines up the starting edges, then shifts by the scroll. Both rectangles are relative to
    // their pivots, hence the subtraction.
    const Rect view = _view->LocalRect(), content = _content->LocalRect();
    Vec3 position = _content->GetTransform().LocalPosition();
    if (_axis == Axis::Horizontal)
        position.x = view.x - content.x - _scroll;
    else
        position.y = view.Max().y - content.Max().y + _scroll;
    if (position != _content->GetTransform().LocalPosition())
        _content->GetTransform().SetLocalPosition(position);
}

float ScrollView::DistanceOf(Vec2 screen) const {
    const Vec2 local = _view->ScreenToLocal(screen);
    return _axis == Axis::Horizontal ? local.x - _view->LocalRect().x : _view->LocalRect().Max().y - local.y;
}

void ScrollView::Reveal(const RectTransform& rect) {
    const Rect box = rect.ScreenRect();
    // Downward distances grow as y falls, so either corner may be the nearer one.
    const float a = DistanceOf(box.Min()), b = DistanceOf(box.Max());
    const float before = std::min(a, b) - RevealMargin;
    const float after = std::max(a, b) + RevealMargin - Along(_axis, _view->Size());
    _speed = 0;
    // In a view of 600, a box from 650 to 700 scrolls by 124, one from -50 to 0 by -74, and one
    // from 100 to 150 not at all. If a box is too large to fit, its start wins.
    ScrollBy(std::min(before, std::max(after, 0.f)));
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _held = true;
    _speed = 0;
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    // Both points go through the view's transform, so the content keeps pace with the pointer at
    // any scale.
    ScrollBy(DistanceOf(event.position - event.delta) - DistanceOf(event.position));
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    _held = false;
}

void ScrollView::OnPointerScroll(const PointerEvent& event) {
    _speed = 0;
    ScrollBy((event.scroll.x - event.scroll.y) * WheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Blending in 30% a frame evens out jerky drags, and a frame of no length is not divided by.
    // After the release the speed falls to about 37% in 0.2 seconds at any frame rate, and to 0
    // once below RestingSpeed.
    if (_held && seconds > 0)
        _speed = Lerp(_speed, (_scroll - _lastScroll) / seconds, 0.3f);
    else
        _speed = std::abs(_speed) < RestingSpeed ? 0 : _speed * std::exp(-Friction * seconds);
    ScrollBy(_held ? 0 : _speed * seconds); // even by nothing, since the content may have shrunk
    _lastScroll = _scroll;
}

} // namespace Engine
