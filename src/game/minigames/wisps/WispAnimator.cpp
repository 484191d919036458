/*
 * Turns a wisp's events into animations and reports their ends back to it. OnCreate subscribes to
 * the four starting events; each handler raises its editor event, starts an animation through a
 * virtual Set method, and hooks the entry's completion to call the wisp. Appearances and hits go
 * on into a chain of idles, while hides and deaths do not. All of it shares track 0, so a new
 * event displaces what is playing.
 */
#include "game/minigames/wisps/WispAnimator.h"

#include "engine/core/Random.h"

namespace Quorvel {

using Engine::TrackEntry;

template <class T>
void WispAnimator<T>::Describe(Engine::Type<WispAnimator>& type) {
    type.Field("_wisp", &WispAnimator::_wisp)
        .Field("_skeletonAnimation", &WispAnimator::_skeletonAnimation)
        .Field("_onActivation", &WispAnimator::_onActivation)
        .Field("_onDeactivation", &WispAnimator::_onDeactivation)
        .Field("_onHit", &WispAnimator::_onHit)
        .Field("_onKill", &WispAnimator::_onKill)
        .Field("_idles", &WispAnimator::_idles)
        .Field("OnActivates", &WispAnimator::OnActivates)
        .Field("OnActivated", &WispAnimator::OnActivated)
        .Field("OnDeactivates", &WispAnimator::OnDeactivates)
        .Field("OnDeactivated", &WispAnimator::OnDeactivated)
        .Field("OnTakeDamage", &WispAnimator::OnTakeDamage)
        .Field("OnTookDamage", &WispAnimator::OnTookDamage)
        .Field("OnDies", &WispAnimator::OnDies)
        .Field("OnDied", &WispAnimator::OnDied);
}

template <class T>
void WispAnimator<T>::OnCreate() {
    _wisp->OnActivates.Add(this, &WispAnimator::Appear);
    _wisp->OnDeactivates.Add(this, &WispAnimator::Hide);
    _wisp->OnTakesDamage.Add(this, &WispAnimator::TakeDamage);
    _wisp->OnDies.Add(this, &WispAnimator::Die);
}

template <class T>
TrackEntry& WispAnimator<T>::Start(const std::string& animation) {
    return _skeletonAnimation->State().Play(0, animation, false);
}

template <class T>
void WispAnimator<T>::PlayIdle(TrackEntry& trackEntry) {
    const Names& idles = Idles();
    // An entry that already has a successor needs no idle, and without this check one would be
    // queued behind it. The empty case must return before the random draw, which needs at least
    // one name.
    if (trackEntry.Next() || idles.empty())
        return;
    const std::string& idle = idles[Engine::Random::Range(0, static_cast<int>(idles.size()))];
    // Each idle plays once and calls back here when it completes, so every round draws afresh and
    // may repeat the last one.
    _skeletonAnimation->State().Queue(0, idle, false).Completed.Add(this, &WispAnimator::PlayIdle);
}

template <class T>
void WispAnimator<T>::Appear() {
    OnActivates.Raise();
    // Replaces whatever the track still held from before, with no mixing time, ahead of the
    // appearance.
    _skeletonAnimation->State().PlayEmpty(0, 0);
    SetActivateAnimation().Completed.Add(this, [this](TrackEntry& entry) {
        // The idle is queued before the wisp is told, because Activated unlocks its state and may
        // set off another animation at once. Queued afterwards, the idle could end up behind that
        // one.
        PlayIdle(entry);
        _wisp->Activated();
        OnActivated.Raise();
    });
}

template <class T>
void WispAnimator<T>::Hide() {
    OnDeactivates.Raise();
    // No idle follows, since Deactivated switches the wisp's object off. The editor event comes
    // after that.
    SetDeactivateAnimation().Completed.Add(this, [this] {
        _wisp->Deactivated();
        OnDeactivated.Raise();
    });
}

template <class T>
void WispAnimator<T>::TakeDamage() {
    OnTakeDamage.Raise();
    SetDamageAnimation().Completed.Add(this, [this](TrackEntry& entry) {
        // Same order as in Appear: TookDamage also lifts the lock, so the idle has to be in the
        // queue by then.
        PlayIdle(entry);
        _wisp->TookDamage();
        OnTookDamage.Raise();
    });
}

template <class T>
void WispAnimator<T>::Die() {
    OnDies.Raise();
    // Drops the current entry and any queued idle before the death takes the track.
    _skeletonAnimation->State().Clear(0);
    SetDeathAnimation().Completed.Add(this, [this] {
        _wisp->Died();
        OnDied.Raise();
    });
}

// The members are defined in this source file, so other files can link only to the kinds
// instantiated here. A new kind of wisp needs its own line.
template class WispAnimator<SimpleWisp>;
template class WispAnimator<NinjaWisp>;
template class WispAnimator<HeavyWisp>;
template class WispAnimator<WispKing>;

void HeavyWispAnimator::Describe(Engine::Type<HeavyWispAnimator>& type) {
    type.Base<WispAnimator>()
        .Field("_heavyWisp", &HeavyWispAnimator::_heavyWisp)
        .Field("_simpleWisp", &HeavyWispAnimator::_simpleWisp);
}

TrackEntry& HeavyWispAnimator::SetActivateAnimation() {
    // An earlier hit may have left the simple skin on, so it is set again before the animation
    // starts.
    _skeletonAnimation->SetSkin(_heavyWisp);
    return Start(_onActivation);
}

TrackEntry& HeavyWispAnimator::SetDamageAnimation() {
    TrackEntry& entry = Start(_onHit);
    // Waits for the end of the hit, so the hit itself still plays in the heavy skin. TakeDamage
    // adds its own handler to the same entry.
    entry.Completed.Add(this, [this] { _skeletonAnimation->SetSkin(_simpleWisp); });
    return entry;
}

} // namespace Quorvel
