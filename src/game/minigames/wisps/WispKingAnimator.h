#pragma once

#include "game/minigames/wisps/WispAnimator.h"

namespace Quorvel {

/// Also plays the king's panic, and chooses his skin and the injured variants by his health.
class WispKingAnimator final : public WispAnimator<WispKing> {
public:
    static void Describe(Engine::Type<WispKingAnimator>& type);

private:
    void OnCreate() override;
    Engine::TrackEntry& SetActivateAnimation() override;
    Engine::TrackEntry& SetDeactivateAnimation() override;
    Engine::TrackEntry& SetDamageAnimation() override;
    const Names& Idles() const override;

    void Panic();
    Engine::TrackEntry& StartVariant(const std::string& normal, const std::string& injured);
    bool IsInjured(float health) const { return health <= static_cast<float>(_healthTreshold); }
    void WearSkin(float health);

    int _healthTreshold = 0;
    std::string _onActivationInjured, _onDeactivationInjured, _onPanic, _onPanicInjured, _onHitInjured;
    Names _idlesInjured, _panicIdles, _panicIdlesInjured;
    std::string _pristine, _injured, _heavyInjured; // the skins for a health of 3, 2 and 1
    Engine::EditorEvent<> OnPanic, OnPanicked;
    bool _justGotHurt = false; // a hit shows only from his next appearance on
};

} // namespace Quorvel
