/*
 * Brings a wisp out at the pipe's object and relays bonks and freezes to it. Spawn and Release
 * form a pair: Spawn subscribes to the wisp's hiding and death and closes the pipe, and either
 * event calls Release, which unsubscribes, opens the pipe and forgets the wisp.
 */
#include "game/minigames/wisps/Pipe.h"

#include "engine/core/Random.h"

namespace Quorvel {

void Pipe::Describe(Engine::Type<Pipe>& type) {
    type.Field("_onSpawn", &Pipe::_onSpawn)
        .Field("_onBonk", &Pipe::_onBonk)
        .Field("_onRelease", &Pipe::_onRelease)
        .Property("Wisp", &Pipe::_wisp)
        .Property("State", &Pipe::State)
        .Operation("Spawn", [](Pipe& self, Engine::Ref<Wisp> wisp) { self.Spawn(*wisp); })
        .Operation("Bonk", &Pipe::Bonk)
        .Operation("Freeze", &Pipe::Freeze);
}

int Pipe::Spawn(Wisp& spawnable) {
    _wisp = spawnable;
    spawnable.OnDeactivated.Add(this, &Pipe::Release);
    spawnable.OnDies.Add(this, &Pipe::Release);
    // Placed while still inactive, so the wisp is already in position when enabling it starts its
    // appearance.
    spawnable.ComeOutAt(Owner());
    spawnable.Owner().SetActive(true);
    SetState(SpawnerState::Closed);
    _onSpawn.Raise();
    return 1;
}

int Pipe::Spawn(const Wisps& spawnables, int) {
    return spawnables.empty() ? 0 : Spawn(*spawnables[Engine::Random::Range(0, static_cast<int>(spawnables.size()))]);
}

void Pipe::Bonk() {
    if (!_wisp)
        return;
    // A deadly hit can run Release within this call and clear `_wisp`, so it must not be used
    // afterwards.
    _wisp->Damage(1);
    _onBonk.Raise();
}

void Pipe::Freeze() {
    if (_wisp)
        _wisp->Freeze();
}

void Pipe::SetState(SpawnerState state) {
    _state = state;
    OnStateChanged.Raise(*this, state);
}

void Pipe::Release(Wisp& wisp) {
    wisp.OnDeactivated.Remove(this, &Pipe::Release);
    wisp.OnDies.Remove(this, &Pipe::Release);
    // Listeners run before `_wisp` is cleared, so one that spawned into this pipe straight away
    // would have its wisp forgotten.
    SetState(SpawnerState::Opened);
    _wisp = nullptr;
    _onRelease.Raise();
}

} // namespace Quorvel
