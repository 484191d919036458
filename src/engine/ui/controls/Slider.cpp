/*
 * Turns pushes and drags into one value and shows it by the handle's horizontal anchors. Both go
 * through `SetValue`, which limits the value, moves the handle and raises the events. A value that
 * stays the same raises nothing.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("handle", &Slider::_handle)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("value", &Slider::Value, &Slider::SetValue)
        .Field("steps", &Slider::_steps)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Field("feedback", &Slider::_feedback);
}

void Slider::OnValidate() {
    if (!_handle || !_handle->Owner().Parent())
        throw Error("a slider needs a \"handle\" below it");
    _max = std::max(_min, _max);
    _value = std::clamp(_value, _min, _max);
    _steps = std::max(_steps, 1);
    _loaded = true;
    PlaceHandle();
}

void Slider::SetValue(float value) {
    // Before loading, the limits may not be set yet, so the value is stored as it comes and
    // `OnValidate` clamps it. Compared this way round, a NaN becomes the minimum.
    if (_loaded)
        value = value > _min ? std::min(value, _max) : _min;
    if (std::exchange(_value, value) == value || !_loaded)
        return;
    PlaceHandle();
    _feedback.Raise(value);
    _onValueChanged.Raise(value);
}

void Slider::PlaceHandle() {
    const float along = InverseLerp(_min, _max, _value);
    _handle->SetAnchors({along, _handle->AnchorMin().y}, {along, _handle->AnchorMax().y});
}

bool Slider::Push(Vec2 direction) {
    if (direction.x == 0)
        return false;
    const auto steps = static_cast<float>(_steps);
    // Moves on from the nearest step: with 10 steps from 0 to 1, a push to the right takes 0.33 to
    // 0.4 and 0.37 to 0.5. At either end the push still counts as used, so the selection stays.
    SetValue(Lerp(_min, _max, (std::round(InverseLerp(_min, _max, _value) * steps) + direction.x) / steps));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    if (!IsPressed())
        return;
    const RectTransform& area = RectTransform::Of(*_handle->Owner().Parent());
    // In a run from -100 to 100, a pointer at -50 gives a quarter of the range, not rounded to a
    // step.
    const Rect run = area.LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(run.x, run.Max().x, area.ScreenToLocal(event.position).x)));
}

} // namespace Engine
