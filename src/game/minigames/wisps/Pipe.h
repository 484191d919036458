#pragma once

#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

enum class SpawnerState { Opened, Closed };

/// Where wisps come out. Both ways of spawning return how many did.
class ISpawner {
public:
    virtual SpawnerState State() const = 0;
    virtual int Spawn(Wisp& spawnable) = 0;
    /// Whoever owns the list takes each wisp out of it as it appears.
    virtual int Spawn(const Wisps& spawnables, int maxSpawnCount) = 0;

protected:
    ~ISpawner() = default;
};

/// Shows one wisp at a time, and passes the hammer on to it.
class Pipe final : public Engine::Component, public ISpawner, public IBonkable, public IFreezable {
public:
    static void Describe(Engine::Type<Pipe>& type);

    SpawnerState State() const override { return _state; }
    /// Whatever its own state and the wisp's.
    int Spawn(Wisp& spawnable) override;
    int Spawn(const Wisps& spawnables, int maxSpawnCount) override;
    void Bonk() override;
    void Freeze() override;

    /// Whenever the state is set, changed or not.
    Engine::Event<Pipe&, SpawnerState> OnStateChanged;

private:
    void SetState(SpawnerState state);
    void Release(Wisp& wisp);

    Engine::EditorEvent<> _onSpawn, _onBonk, _onRelease;
    Engine::Ref<Wisp> _wisp;
    SpawnerState _state = SpawnerState::Opened;
};

using PipeList = std::vector<Engine::Ref<Pipe>>;

} // namespace Quorvel
