/*
 * Maps the king's health and panic to a skin and a set of animations, on top of what the base
 * animator does. Appearing settles his look from the real health, and a hit keeps the old look
 * through _justGotHurt until he next appears. The king's OnPanic starts the panic animation, whose
 * end is passed back to him through Panicked.
 */
#include "game/minigames/wisps/WispKingAnimator.h"

namespace Quorvel {

using Engine::TrackEntry;

void WispKingAnimator::Describe(Engine::Type<WispKingAnimator>& type) {
    using Self = WispKingAnimator;
    type.Base<WispAnimator>()
        .Field("_healthTreshold", &Self::_healthTreshold)
        .Field("_onActivationInjured", &Self::_onActivationInjured)
        .Field("_onDeactivationInjured", &Self::_onDeactivationInjured)
        .Field("_onPanic", &Self::_onPanic)
        .Field("_onPanicInjured", &Self::_onPanicInjured)
        .Field("_onHitInjured", &Self::_onHitInjured)
        .Field("_idlesInjured", &Self::_idlesInjured)
        .Field("_panicIdles", &Self::_panicIdles)
        .Field("_panicIdlesInjured", &Self::_panicIdlesInjured)
        .Field("_pristine", &Self::_pristine)
        .Field("_injured", &Self::_injured)
        .Field("_heavyInjured", &Self::_heavyInjured)
        .Field("OnPanic", &Self::OnPanic)
        .Field("OnPanicked", &Self::OnPanicked);
}

void WispKingAnimator::OnCreate() {
    WispAnimator::OnCreate();
    _wisp->OnPanic.Add(this, &WispKingAnimator::Panic);
}

TrackEntry& WispKingAnimator::SetActivateAnimation() {
    WearSkin(_wisp->Health());
    // Cleared before StartVariant reads it, so this appearance goes by the real health.
    _justGotHurt = false;
    return StartVariant(_onActivation, _onActivationInjured);
}

TrackEntry& WispKingAnimator::SetDeactivateAnimation() {
    return StartVariant(_onDeactivation, _onDeactivationInjured);
}

TrackEntry& WispKingAnimator::SetDamageAnimation() {
    _justGotHurt = true;
    // Health has already dropped here, so adding 1 gives back the skin he wore: a hit from 3 to 2
    // still shows _pristine. This counts on a hit costing exactly 1, as Bonk deals.
    WearSkin(_wisp->Health() + 1);
    return StartVariant(_onHit, _onHitInjured);
}

const WispKingAnimator::Names& WispKingAnimator::Idles() const {
    const bool injured = IsInjured(_wisp->Health());
    if (_wisp->ShouldPanic())
        return injured ? _panicIdlesInjured : _panicIdles;
    return injured ? _idlesInjured : _idles;
}

void WispKingAnimator::Panic() {
    OnPanic.Raise();
    StartVariant(_onPanic, _onPanicInjured).Completed.Add(this, [this](TrackEntry& entry) {
        _wisp->Panicked();
        OnPanicked.Raise();
        PlayIdle(entry);
    });
}

TrackEntry& WispKingAnimator::StartVariant(const std::string& normal, const std::string& injured) {
    // With a threshold of 1, a hit from 2 to 1 tests 2 and plays the normal variant; the next
    // appearance tests 1 and plays the injured one.
    return Start(IsInjured(_wisp->Health() + (_justGotHurt ? 1.f : 0.f)) ? injured : normal);
}

void WispKingAnimator::WearSkin(float health) {
    const std::string skin = health == 1 ? _heavyInjured : health == 2 ? _injured : health == 3 ? _pristine : "ERROR";
    // A skin that the skeleton lacks must not keep him from animating, which the fight waits on.
    Engine::Guarded(this, [&] { _skeletonAnimation->SetSkin(skin); });
}

} // namespace Quorvel
