/*
 * Drives a two-input mixer, one clip for showing and one for hiding, and raises `GetReady` when
 * the requested clip is done. The mixer lives from `OnEnable` to `OnDisable`. `Display` and `Hide`
 * both go through `Begin`, which replaces a transition under way, so one at most runs at a time.
 */
#include "game/toolkit/menus/AnimationMenuElement.h"

#include <algorithm>

namespace Quorvel {

void AnimationMenuElement::AnimatedTransitionInfo::Describe(Engine::Type<AnimatedTransitionInfo>& type) {
    type.Base<TransitionInfo>().Field("Animation", &AnimatedTransitionInfo::Animation);
}

void AnimationMenuElement::Describe(Engine::Type<AnimationMenuElement>& type) {
    type.Field("_animator", &AnimationMenuElement::_animator)
        .Field("_transitionIn", &AnimationMenuElement::_transitionIn)
        .Field("_transitionOut", &AnimationMenuElement::_transitionOut)
        .Property("CanUseTransition", &AnimationMenuElement::CanUseTransition)
        .Operation("Display", &AnimationMenuElement::Display)
        .Operation("Hide", &AnimationMenuElement::Hide);
}

void AnimationMenuElement::OnValidate() {
    for (TransitionInfo* transition : {&_transitionIn, &_transitionOut})
        transition->Delay = std::max(transition->Delay, 0.f);
}

// The opening clip is set to its end, so the element rests as it looks once opened. Without that
// clip the closing one supplies the pose.
void AnimationMenuElement::OnEnable() {
    if (!CanUseTransition())
        return;
    _mixer = std::make_unique<Engine::AnimationMixer>(*_animator, 2);
    if (_transitionIn.Animation) {
        _mixer->Connect(In, *_transitionIn.Animation);
        _mixer->SetTime(In, _transitionIn.Animation->Length());
    }
    if (_transitionOut.Animation)
        _mixer->Connect(Out, *_transitionOut.Animation);
    Favour(_transitionIn.Animation ? In : Out);
    _mixer->Evaluate();
}

// A stopped transition never raises `GetReady`. `Menu` allows for this by no longer waiting for
// elements that are not running.
void AnimationMenuElement::OnDisable() {
    StopRoutine("Transition");
    // A clip can cause this call while the mixer is at work, so the mixer is handed over instead
    // of being destroyed on the spot.
    if (_mixer)
        Engine::Retire(std::move(_mixer));
}

void AnimationMenuElement::Favour(Input input) {
    _mixer->SetWeight(In, input == In ? 1 : 0);
    _mixer->SetWeight(Out, input == Out ? 1 : 0);
}

void AnimationMenuElement::Begin(Input input) {
    if (!IsRunning())
        return;
    // With nothing to play it reports at once, so that the menu does not wait for it.
    if (!_mixer)
        return GetReady.Raise();
    Favour(input);
    StopRoutine("Transition");
    StartRoutine("Transition", Transition(input));
}

Engine::Routine AnimationMenuElement::Transition(Input input) {
    const Engine::Ref<Engine::AnimationMixer> mixer = *_mixer; // a clip may deactivate this very object
    mixer->Stop();
    if (mixer->IsConnected(input)) {
        mixer->SetTime(input, 0);
        // Shows the clip's first frame before the delay, so the element waits in its starting pose
        // rather than in the one it had.
        mixer->Evaluate();
        co_await Engine::Seconds((input == In ? _transitionIn : _transitionOut).Delay);
        mixer->Play();
        while (!mixer->IsDone(input))
            co_await Engine::NextFrame();
        mixer->Stop();
    }
    // An input without a clip comes straight here, without its delay.
    GetReady.Raise();
}

} // namespace Quorvel
