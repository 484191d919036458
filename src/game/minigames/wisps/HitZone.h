#pragma once

#include "game/minigames/wisps/Pipe.h"

namespace Quorvel {

/// Pipes that fill together, and that one tap hits all of.
class HitZone final : public Engine::Component, public ISpawner, public IBonkable, public IFreezable {
public:
    static void Describe(Engine::Type<HitZone>& type);

    const PipeList& Pipes() const { return _pipes; }
    /// Closed when none of its pipes is open.
    SpawnerState State() const override { return _state; }
    /// Into any of its pipes, open or not.
    int Spawn(Wisp& spawnable) override;
    /// Into its open pipes, in order.
    int Spawn(const Wisps& spawnables, int maxSpawnCount) override;
    void Bonk() override;
    void Freeze() override;

private:
    void OnValidate() override;
    void OnCreate() override;
    void CountPipes();

    PipeList _pipes;
    SpawnerState _state = SpawnerState::Opened;
    int _activePipes = 0; // the open ones
};

} // namespace Quorvel
