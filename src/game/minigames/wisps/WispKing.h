#pragma once

#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

/// The boss. He can be hit only while he panics, which he does from when he is found alone until a hit lands.
class WispKing final : public Wisp, public IBonkable {
public:
    static void Describe(Engine::Type<WispKing>& type);

    bool ShouldPanic() const { return _shouldPanic; }
    /// With no wisp left he panics: at once when he is out, or else when he next has appeared.
    void CheckPanic();
    /// His animator reports the end of the panic animation.
    void Panicked() { OnPanicked.Raise(); }

    void Bonk() override { Damage(1); }
    /// Ignored once he is beaten.
    void Damage(float amount) override;

    Engine::Event<> OnPanic, OnPanicked;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Panic();
    void StopPanic();

    Engine::Ref<WispList> _wispPopulation;
    bool _shouldPanic = false;
};

} // namespace Quorvel
