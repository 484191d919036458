#include "game/toolkit/tweens/PropertyTweens.h"

#include "engine/tween/TransformTweens.h"

namespace Pravik::UI {

using Engine::Color;
using Engine::Vec3;

void TweenFloatEvent::Describe(Engine::Type<TweenFloatEvent>& type) {
    type.Base<TweenBase>()
        .Field("onFloatChanged", &TweenFloatEvent::onFloatChanged)
        .Field("fromValue", &TweenFloatEvent::fromValue)
        .Field("toValue", &TweenFloatEvent::toValue)
        .Operation("UpdateValue", &TweenFloatEvent::UpdateValue);
}

void TweenFloatEvent::UpdateValue(float value) {
    _currentValue = value;
    onFloatChanged.Raise(value);
}

void TweenFloatEvent::StartValueTweens(bool reverse, float seconds) {
    Add(Engine::Tween::Number(Owner(), _currentValue, reverse ? fromValue : toValue, seconds,
                              [this](float value) { UpdateValue(value); }));
}

void TweenRotation::Describe(Engine::Type<TweenRotation>& type) {
    type.Base<TweenBase>()
        .Field("tweenedObject", &TweenRotation::tweenedObject)
        .Field("rotationDelta", &TweenRotation::rotationDelta);
}

void TweenRotation::StartValueTweens(bool reverse, float seconds) {
    const auto read = [this] {
        const Vec3 seen = tweenedObject->LocalEulerAngles() - _initialRotation;
        const bool untouched = tweenedObject->LocalRotation() == Engine::FromEuler(_initialRotation + _turned);
        return untouched ? _turned : seen + 360.f * glm::round((_turned - seen) / 360.f);
    };
    Add(Engine::Tween::To(tweenedObject->Owner(), reverse ? Vec3(0) : rotationDelta, seconds, read,
                          [this](Vec3 turned) {
                              _turned = turned;
                              tweenedObject->SetLocalEulerAngles(_initialRotation + turned);
                          }));
}

void TweenRotation::ApplyEnd(bool reverse) {
    _turned = reverse ? Vec3(0) : rotationDelta;
    if (tweenedObject)
        tweenedObject->SetLocalEulerAngles(_initialRotation + _turned);
}

void TweenScale::Describe(Engine::Type<TweenScale>& type) {
    type.Base<TweenBase>()
        .Field("tweenedObject", &TweenScale::tweenedObject)
        .Field("scaleDelta", &TweenScale::scaleDelta);
}

void TweenScale::StartValueTweens(bool reverse, float seconds) {
    Add(Engine::TweenLocalScale(*tweenedObject, EndScale(reverse), seconds));
}

void TweenScale::ApplyEnd(bool reverse) {
    if (tweenedObject)
        tweenedObject->SetLocalScale(EndScale(reverse));
}

void TweenUiColor::Describe(Engine::Type<TweenUiColor>& type) {
    type.Base<TweenBase>()
        .Field("tweenedObject", &TweenUiColor::tweenedObject)
        .Field("targetColor", &TweenUiColor::targetColor)
        .Field("tweenColor", &TweenUiColor::tweenColor)
        .Field("tweenAlpha", &TweenUiColor::tweenAlpha);
}

Color TweenUiColor::ForwardColor(Color from) const {
    Color color = tweenColor ? targetColor : from;
    if (tweenAlpha)
        color.a = targetColor.a;
    return color;
}

void TweenUiColor::StartValueTweens(bool reverse, float seconds) {
    const Engine::Ref<Engine::Graphic> graphic = tweenedObject;
    Add(Engine::Tween::To(
        graphic->Owner(), reverse ? _initialColor : ForwardColor(graphic->color), seconds,
        [graphic] { return graphic->color; }, [graphic](Color color) { graphic->color = color; }));
}

void TweenUiColor::ApplyEnd(bool reverse) {
    if (tweenedObject)
        tweenedObject->color = reverse ? _initialColor : ForwardColor(_initialColor);
}

} // namespace Pravik::UI
