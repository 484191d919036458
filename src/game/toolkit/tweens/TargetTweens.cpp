/*
 * Carries a transform to a target's placement and back, with position, rotation and scale each
 * behind its own flag. Prepare measures _initial once, StartValueTweens fixes _end and starts the
 * tweens, and ApplyEnd writes the exact end through Apply. _initial is held in the spaces that
 * PositionSpace and RotationSpace name, so whatever writes it back must use the same ones. The
 * final kinds choose the position space and when resets become possible.
 */
#include "game/toolkit/tweens/TargetTweens.h"

#include "engine/ui/RectTransform.h"

namespace Pravik::UI {

using Engine::Space;
using Engine::Vec3;

void TargetTween::Describe(Engine::Type<TargetTween>& type) {
    type.Base<TweenBase>()
        .Field("tweenedObject", &TargetTween::tweenedObject)
        .Field("target", &TargetTween::target)
        .Field("applyRotation", &TargetTween::applyRotation)
        .Field("applyPosition", &TargetTween::applyPosition)
        .Field("applyScale", &TargetTween::applyScale)
        .Property("GetScaleRatio", &TargetTween::GetScaleRatio)
        .Operation("CalculateInitialValues", &TargetTween::CalculateInitialValues);
}

Engine::SceneObject* TargetTween::TweenedObject() const {
    return tweenedObject ? &tweenedObject->Owner() : nullptr;
}

void TargetTween::SetTweenedObject(Engine::Ref<Engine::SceneObject> object) {
    if (object->Find<Engine::RectTransform>())
        tweenedObject = object->GetTransform();
}

Vec3 TargetTween::PositionOf(const Engine::Transform& transform) const {
    return PositionSpace() == Space::Local ? transform.LocalPosition() : transform.Position();
}

void TargetTween::CalculateInitialValues() {
    _initial = {PositionOf(*tweenedObject),
                RotationSpace() == Space::Local ? tweenedObject->LocalRotation() : tweenedObject->Rotation(),
                tweenedObject->LocalScale()};
}

Vec3 TargetTween::GetScaleRatio() const {
    const Vec3 own = tweenedObject->WorldScale();
    Vec3 ratio = target->WorldScale();
    // An object of world scale 2 and a target of 3 give a ratio of 1.5, which turns a local scale
    // of 4 into an end scale of 6.
    for (int axis = 0; axis < 3; ++axis)
        ratio[axis] = own[axis] == 0 ? 1 : ratio[axis] / own[axis];
    return ratio;
}

void TargetTween::StartValueTweens(bool reverse, float seconds) {
    if (reverse) {
        _end = _initial;
        // Must come before the tweens are made: an override may move the object, and the run has
        // to start from there.
        BeforeBackRun();
    } else {
        _end = {PositionOf(*target), target->Rotation(), tweenedObject->LocalScale() * GetScaleRatio()};
    }
    // Forward, _end holds the target's world rotation; back, it holds _initial's, in the space it
    // was measured in. Mixing the two would misturn a child of a rotated parent.
    if (applyRotation)
        ApplyParams(Engine::TweenEulerAngles(*tweenedObject, reverse ? RotationSpace() : Space::World,
                                             Engine::ToEuler(_end.rotation), seconds));
    if (applyPosition)
        ApplyParams(Engine::TweenPosition(*tweenedObject, PositionSpace(), _end.position, seconds));
    if (applyScale)
        ApplyParams(Engine::TweenLocalScale(*tweenedObject, _end.scale, seconds));
}

void TargetTween::ApplyEnd(bool reverse) {
    Apply(reverse ? _initial : _end, reverse ? RotationSpace() : Space::World);
}

void TargetTween::Apply(const Placement& placement, Space rotationSpace) {
    Engine::Transform* moved = tweenedObject.Get();
    if (!moved)
        return;
    if (applyRotation)
        rotationSpace == Space::Local ? moved->SetLocalRotation(placement.rotation)
                                      : moved->SetRotation(placement.rotation);
    if (applyPosition)
        PositionSpace() == Space::Local ? moved->SetLocalPosition(placement.position)
                                        : moved->SetPosition(placement.position);
    if (applyScale)
        moved->SetLocalScale(placement.scale);
}

// Does nothing until TweenTo has started or TweenToTransform has been created, as _canReset is
// false before that.
void TargetTween::ResetTween() {
    if (_canReset)
        TweenBase::ResetTween();
}

void TargetTween::OnDisable() {
    // Raises onComplete and onBackComplete even when no run is under way. The base call after it
    // resets only if both resetOnDisable and _canReset allow it.
    Finish(true);
    TweenBase::OnDisable();
}

void TweenTo::Describe(Engine::Type<TweenTo>& type) {
    type.Base<TargetTween>().Field("getPositionAsLocal", &TweenTo::getPositionAsLocal);
}

Space TweenTo::PositionSpace() const {
    return getPositionAsLocal ? Space::Local : Space::World;
}

void TweenToTransform::Describe(Engine::Type<TweenToTransform>& type) {
    type.Base<TargetTween>().Field("_startReverseOnTarget", &TweenToTransform::_startReverseOnTarget);
}

void TweenToTransform::OnCreate() {
    TargetTween::OnCreate();
    _canReset = true;
}

void TweenToTransform::TweenBack() {
    // Counts as fully forward, so Tween gives the way back the whole duration; from a _completion
    // of 0 it would get zero seconds.
    if (_startReverseOnTarget)
        _completion = 1;
    TargetTween::TweenBack();
}

void TweenToTransform::BeforeBackRun() {
    if (_startReverseOnTarget)
        Apply({target->Position(), target->Rotation(), target->LocalScale()}, Space::World);
}

// Unlike the inherited reset, this writes all three parts whatever the apply flags say. World
// setters fit because this kind keeps both spaces at World.
void TweenToTransform::ApplyReset() {
    if (!tweenedObject)
        return;
    tweenedObject->SetPosition(_initial.position);
    tweenedObject->SetRotation(_initial.rotation);
    tweenedObject->SetLocalScale(_initial.scale);
}

} // namespace Pravik::UI
