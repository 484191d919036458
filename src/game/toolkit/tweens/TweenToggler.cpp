/*
 * Sends all enlisted tweens the same way on each toggle, with toggled holding the side they were
 * last sent to.
 */
#include "game/toolkit/tweens/TweenToggler.h"

namespace Quorvel {

using Pravik::UI::TweenBase;

void TweenToggler::Describe(Engine::Type<TweenToggler>& type) {
    type.Field("toggled", &TweenToggler::toggled)
        .Field("tweenedObjects", &TweenToggler::tweenedObjects)
        .Operation("Toggle", [](TweenToggler& self) { self.Toggle(); })
        .Operation("Toggle", [](TweenToggler& self, bool mode) { self.Toggle(mode); });
}

void TweenToggler::Enlist() {
    // Toggle may come before OnStart, so both enlist; the first call that finds tweens settles the
    // list.
    if (!tweens.empty())
        return;
    for (const auto& listed : tweenedObjects)
        if (listed)
            listed->Owner().ForEach<TweenBase>([this](TweenBase& tween) { tweens.emplace_back(tween); });
}

void TweenToggler::Toggle() {
    Enlist();
    for (const auto& tween : tweens)
        if (tween)
            toggled ? tween->TweenBack() : tween->TweenForward();
    // Flipped only after the loop, which reads it to choose one direction for all.
    toggled = !toggled;
}

void TweenToggler::Toggle(bool mode) {
    if (mode != toggled)
        Toggle();
}

} // namespace Quorvel
