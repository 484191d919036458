#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/minigames/wisps/LesserWisps.h"
#include "game/minigames/wisps/WispKing.h"

namespace Quorvel {

/// Plays a wisp's events on track 0 of its skeleton, tells it when each is over, and fills the gaps with idles.
template <class T>
class WispAnimator : public Engine::Component {
public:
    static void Describe(Engine::Type<WispAnimator>& type);

protected:
    using Names = std::vector<std::string>;

    void OnCreate() override;

    // Each starts its animation and returns the entry.
    virtual Engine::TrackEntry& SetActivateAnimation() { return Start(_onActivation); }
    virtual Engine::TrackEntry& SetDeactivateAnimation() { return Start(_onDeactivation); }
    virtual Engine::TrackEntry& SetDamageAnimation() { return Start(_onHit); }
    virtual Engine::TrackEntry& SetDeathAnimation() { return Start(_onKill); }
    virtual const Names& Idles() const { return _idles; }

    Engine::TrackEntry& Start(const std::string& animation);
    /// Queues a random idle after the finished entry, and so on until an event cuts in.
    void PlayIdle(Engine::TrackEntry& trackEntry);

    Engine::Ref<T> _wisp;
    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    std::string _onActivation, _onDeactivation, _onHit, _onKill;
    Names _idles;

private:
    void Appear();
    void Hide();
    void TakeDamage();
    void Die();

    Engine::EditorEvent<> OnActivates, OnActivated, OnDeactivates, OnDeactivated;
    Engine::EditorEvent<> OnTakeDamage, OnTookDamage, OnDies, OnDied;
};

class SimpleWispAnimator final : public WispAnimator<SimpleWisp> {};

class NinjaWispAnimator final : public WispAnimator<NinjaWisp> {};

/// Wears the heavy skin at each appearance, and the simple one once it has been hit.
class HeavyWispAnimator final : public WispAnimator<HeavyWisp> {
public:
    static void Describe(Engine::Type<HeavyWispAnimator>& type);

private:
    Engine::TrackEntry& SetActivateAnimation() override;
    Engine::TrackEntry& SetDamageAnimation() override;

    std::string _heavyWisp, _simpleWisp;
};

} // namespace Quorvel
