/*
 * Animates a rectangle's position and size through a buffer. The value tweens write only _current,
 * and OnUpdate copies it to the rectangle while a run is between its ends. ApplyEnd then sets
 * _current to the exact end and writes it once more.
 */
#include "game/toolkit/tweens/TweenRectTransform.h"

namespace Pravik::UI {

using Engine::Vec2;
using Engine::Vec4;

void TweenRectTransform::Describe(Engine::Type<TweenRectTransform>& type) {
    type.Base<TweenBase>()
        .Field("rectTransform", &TweenRectTransform::tweenedObject)
        .Field("transformation", &TweenRectTransform::transformation)
        .Field("relative", &TweenRectTransform::relative)
        .Operation("CalculateValues", &TweenRectTransform::CalculateValues)
        .Operation("SetSizeAndPosition", &TweenRectTransform::SetSizeAndPosition);
}

Vec4 TweenRectTransform::Measure() const {
    return {Vec2(tweenedObject->GetTransform().LocalPosition()), tweenedObject->Size()};
}

void TweenRectTransform::CalculateValues() {
    _current = _initial = Measure();
    // With relative set, a rectangle at x 10 and a transformation of 50 ends at 60; otherwise it
    // ends at 50.
    _target = relative ? _initial + transformation : transformation;
}

void TweenRectTransform::OnUpdate() {
    // The strict bounds leave a resting rectangle alone, so other code can move it between runs.
    if (_completion > 0 && _completion < 1)
        SetSizeAndPosition();
}

void TweenRectTransform::SetSizeAndPosition() {
    if (!tweenedObject)
        return;
    // Position and size are written as pairs: if only x changes, y is written too, from _current.
    const auto moves = [this](int component) { return !Engine::Approximately(transformation[component], 0); };
    if (moves(2) || moves(3))
        tweenedObject->SetSizeDelta({_current.z, _current.w});
    if (moves(0) || moves(1))
        tweenedObject->GetTransform().SetLocalPosition({_current.x, _current.y, 0});
}

void TweenRectTransform::StartValueTweens(bool reverse, float seconds) {
    const Vec4 from = Measure(), to = reverse ? _initial : _target;
    for (const int component : {3, 2, 0, 1}) {
        // The swing is a share of the whole transformation, however little of the way is left.
        const float swing = strength / 100 * std::abs(transformation[component]);
        const float way = std::abs(to[component] - from[component]);
        // Overshoot is a percentage of the way left, so it is rescaled to keep the swing constant.
        // With strength 10 and a transformation of 200 the swing is 20: 10 percent of the full
        // way, 20 percent of a remaining 100. A way no longer than the swing gets 100, which also
        // avoids dividing by zero.
        Add(Engine::Tween::Number(tweenedObject->Owner(), from[component], to[component], seconds,
                                  [this, component](float value) { _current[component] = value; }))
            .SetOvershoot(way > swing ? 100 * swing / way : 100);
    }
}

void TweenRectTransform::ApplyEnd(bool reverse) {
    _current = reverse ? _initial : _target;
    SetSizeAndPosition();
}

} // namespace Pravik::UI
