#pragma once

#include "game/minigames/wisps/HitZone.h"
#include "game/minigames/wisps/PopulationGenerator.h"
#include "game/minigames/wisps/SpawnType.h"
#include "game/minigames/wisps/WavePart.h"

namespace Quorvel {

/// Makes a population of wisps, and sends them out again and again until none is left.
class SpawnerWavePart final : public WavePart {
public:
    static void Describe(Engine::Type<SpawnerWavePart>& type);

    void Enter(WaveManager& manager) override;
    void Update() override;
    /// The wisps that are left are neither hidden nor destroyed.
    void Exit() override;

private:
    void CreatePopulation();
    void TrackPipe(Pipe& pipe, SpawnerState state);
    void TrackAppearance(Wisp& wisp);
    void TrackHidden(Wisp& wisp);
    void TrackDeath(Wisp& wisp);
    void Forget(Wisp& wisp);

    float _spawnDelay = 1; // seconds between two ticks
    Engine::Ref<WispList> _population;
    Engine::Ref<SpawnType> _spawnType;
    Engine::Ref<PopulationGenerator> _populationParameters;

    int _successiveSpawnCount = 0; // ticks in a row that used the free pipes
    double _nextSpawnTime = 0;
    std::vector<Engine::Ref<HitZone>> _hitZones;
    PipeList _freePipes;
    Wisps _inactivePopulation, _activePopulation;
    bool _drewNothing = false; // so no death will ever end it
};

} // namespace Quorvel
