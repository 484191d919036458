/*
 * Runs the life of a tween, while derived kinds supply the values. Tween starts one completion
 * tween that moves _completion and ends in Finish, and beside it the value tweens that
 * StartValueTweens passes to Add. All of them sit in _currentTweens, so Clear can stop the whole
 * run before a new run, an end or a reset.
 */
#include "game/toolkit/tweens/TweenBase.h"

#include <algorithm>

namespace Pravik::UI {

void TweenBase::Describe(Engine::Type<TweenBase>& type) {
    type.Field("useUnscaledTime", &TweenBase::useUnscaledTime)
        .Field("duration", &TweenBase::duration)
        .Field("strength", &TweenBase::strength)
        .Field("onStart", &TweenBase::onStart)
        .Field("onForwardStart", &TweenBase::onForwardStart)
        .Field("onBackStart", &TweenBase::onBackStart)
        .Field("onComplete", &TweenBase::onComplete)
        .Field("onForwardComplete", &TweenBase::onForwardComplete)
        .Field("onBackComplete", &TweenBase::onBackComplete)
        .Field("easeType", &TweenBase::easeType)
        .Field("delay", &TweenBase::delay)
        .Field("resetOnDisable", &TweenBase::resetOnDisable)
        .Property("_completion", &TweenBase::Completion)
        .Property(
            "TweenedObject", [](TweenBase& self) { return Engine::Ref(self.TweenedObject()); },
            &TweenBase::SetTweenedObject)
        .Operation("TweenForward", &TweenBase::TweenForward)
        .Operation("TweenBack", &TweenBase::TweenBack)
        .Operation("ResetTween", &TweenBase::ResetTween);
}

void TweenBase::OnValidate() {
    strength = std::clamp(strength, 0.f, 100.f);
}

void TweenBase::OnDisable() {
    if (resetOnDisable)
        ResetTween();
}

void TweenBase::Expire() {
    Clear();
    Component::Expire();
}

// Every run, end and reset comes through here, so the back state is taken before anything moves,
// even if the component has not started yet.
void TweenBase::Prepare() {
    if (_prepared)
        return;
    TakeInitialState();
    _prepared = true;
}

Engine::SceneObject& TweenBase::CompletionHost() const {
    return *Engine::Ref(TweenedObject());
}

void TweenBase::Tween(bool reverse) {
    Prepare();
    Clear();
    onStart.Raise();
    (reverse ? onBackStart : onForwardStart).Raise();

    const float end = reverse ? 0 : 1;
    // A run reversed at a _completion of 0.4 with a duration of 0.3 returns in 0.3 * 0.4 = 0.12
    // seconds.
    const float seconds = duration * std::abs(end - _completion);
    Engine::Tween& completion = Engine::Tween::Number(CompletionHost(), _completion, end, seconds,
                                                      [this](float fraction) { _completion = fraction; });
    // Does not go through Add: the authored overshoot would carry _completion outside 0 to 1.
    _currentTweens.emplace_back(completion.SetDelay(delay).OnComplete([this, reverse] { Finish(reverse); }));
    StartValueTweens(reverse, seconds);
}

void TweenBase::Finish(bool reverse) {
    Prepare();
    Clear();
    _completion = reverse ? 0 : 1;
    ApplyEnd(reverse);
    // Raised last, so a listener that starts a new run finds the end state applied, and nothing
    // here cancels its run.
    onComplete.Raise();
    (reverse ? onBackComplete : onForwardComplete).Raise();
}

void TweenBase::ResetTween() {
    Prepare();
    Clear();
    _completion = 0;
    ApplyReset();
}

void TweenBase::Clear() {
    for (const auto& tween : _currentTweens)
        if (tween)
            tween->Cancel();
    _currentTweens.clear();
}

Engine::Tween& TweenBase::Add(Engine::Tween& tween) {
    _currentTweens.emplace_back(tween);
    return tween.SetEase(easeType).SetDelay(delay).SetOvershoot(strength);
}

} // namespace Pravik::UI
