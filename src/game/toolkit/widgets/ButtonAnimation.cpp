/*
 * Scales a button up or down when it is hovered or selected, with one tween at a time held in
 * _tween. Selection and pointer callbacks all pass through Animate, which replaces the running
 * tween and starts from the scale reached so far.
 */
#include "game/toolkit/widgets/ButtonAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/controls/Selection.h"

namespace Quorvel {

namespace {

constexpr float SwellSeconds = 0.25f;

} // namespace

void ButtonAnimation::Describe(Engine::Type<ButtonAnimation>& type) {
    type.Field("_scaleFactor", &ButtonAnimation::_scaleFactor)
        .Field("_onSelected", &ButtonAnimation::_onSelected)
        .Field("_onDeselected", &ButtonAnimation::_onDeselected)
        .Operation("CloseChoice", &ButtonAnimation::CloseChoice);
}

void ButtonAnimation::CloseChoice() {
    Engine::Ref(Owner().Parent())->SetActive(false);
}

void ButtonAnimation::OnSelect() {
    _selected = true;
    Animate(true);
}

void ButtonAnimation::OnDeselect() {
    _selected = false;
    Animate(false);
}

void ButtonAnimation::OnDisable() {
    // The flag is cleared before the selection is, and only a button that was selected clears it.
    if (std::exchange(_selected, false))
        Engine::Service<Engine::Selection>().Select(nullptr);
    // Comes after the deselection, because an OnDeselect caused by it would start another tween.
    StopTween();
    GetTransform().SetLocalScale(Engine::Vec3(1));
}

// Hovering raises the selected and deselected events too, not just selection.
void ButtonAnimation::Animate(bool swollen) {
    (swollen ? _onSelected : _onDeselected).Raise();
    StopTween();
    _tween = Engine::TweenLocalScale(GetTransform(), Engine::Vec3(swollen ? _scaleFactor : 1), SwellSeconds)
                 .SetEase(Engine::EaseKind::OutQuad)
                 .SetUnscaledTime(true);
}

void ButtonAnimation::StopTween() {
    if (_tween)
        _tween->Cancel();
}

} // namespace Quorvel
