/*
 * Turns values into image fills and fits a slider's handle area. UIGauge keeps its value separate
 * from the fill, so changing the limits can redraw it, while SliderFill reads its slider only when
 * Fill is called.
 */
#include "game/toolkit/widgets/Gauges.h"

#include <algorithm>

namespace Quorvel {

void UIGauge::Describe(Engine::Type<UIGauge>& type) {
    type.Field("_image", &UIGauge::_image)
        .Field("_minimum", &UIGauge::_minimum)
        .Field("_maximum", &UIGauge::_maximum)
        .Field("_value", &UIGauge::_value)
        .Property("Value", &UIGauge::Value, &UIGauge::SetValue);
}

void UIGauge::OnValidate() {
    _minimum = std::clamp(_minimum, 0.f, 0.99999f);
    // Needs the clamped _minimum: std::clamp requires its lower bound not to exceed its upper one.
    _maximum = std::clamp(_maximum, _minimum, 1.f);
    if (_image)
        SetValue(_value);
}

void UIGauge::SetValue(float value) {
    _value = Engine::Clamp01(value);
    // With limits 0.1 and 0.9, a value of 0.25 fills 0.1 + 0.8 * 0.25 = 0.3.
    _image->fillAmount = Engine::Lerp(_minimum, _maximum, _value);
}

void SliderFill::Describe(Engine::Type<SliderFill>& type) {
    type.Field("_slider", &SliderFill::_slider).Field("_fill", &SliderFill::_fill).Operation("Fill", &SliderFill::Fill);
}

void SliderFill::Fill() {
    _fill->fillAmount = Engine::Clamp01(_slider->Value() / _slider->MaxValue());
}

void ModulableSlideArea::Describe(Engine::Type<ModulableSlideArea>& type) {
    type.Operation("AdjustArea", &ModulableSlideArea::AdjustArea);
}

void ModulableSlideArea::AdjustArea(Engine::Ref<Engine::RectTransform> handle) {
    const float inset = handle->SizeDelta().x / 2;
    // A handle 40 wide gives edges of 20 and -20; the far one is negative to move inwards.
    Engine::RectTransform::Of(Owner()).SetEdges(Engine::Axis::Horizontal, inset, -inset);
}

} // namespace Quorvel
