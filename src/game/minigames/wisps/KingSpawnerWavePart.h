#pragma once

#include "game/minigames/wisps/Pipe.h"
#include "game/minigames/wisps/SpawnType.h"
#include "game/minigames/wisps/WavePart.h"

namespace Quorvel {

/// Sends the king out of his pipes again and again until one hit has landed.
class KingSpawnerWavePart final : public WavePart {
public:
    static void Describe(Engine::Type<KingSpawnerWavePart>& type);

    void Enter(WaveManager& manager) override;
    void Update() override;
    void Exit() override;

private:
    void AllowSpawn();

    float _spawnDelay = 1; // seconds that he stays hidden
    Engine::Ref<SpawnType> _spawnType;

    double _nextSpawnTime = 0;
    Engine::Ref<Wisp> _king;
    PipeList _pipes;
    bool _canSpawn = false;
};

} // namespace Quorvel
