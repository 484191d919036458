/*
 * Keeps sending the king out of his pipes, steered by his own events. Enter subscribes to them,
 * Update spawns him once he may come out and the delay has passed, and Exit unsubscribes. His
 * appearing forbids a spawn, his hiding allows the next one after the delay, and damage or death
 * ends the part.
 */
#include "game/minigames/wisps/KingSpawnerWavePart.h"

#include "game/minigames/wisps/WASManager.h"

namespace Quorvel {

void KingSpawnerWavePart::Describe(Engine::Type<KingSpawnerWavePart>& type) {
    type.Field("_spawnDelay", &KingSpawnerWavePart::_spawnDelay)
        .Field("_spawnType", &KingSpawnerWavePart::_spawnType)
        .Property("_canSpawn", &KingSpawnerWavePart::_canSpawn);
}

void KingSpawnerWavePart::Enter(WaveManager&) {
    // Entering twice would otherwise subscribe twice. It also zeroes the spawn time, so a hidden
    // king comes out without waiting for the delay.
    Exit();
    const WASManager& scene = WASManager::Find();
    _king = scene.King;
    _canSpawn = !_king->Owner().IsActiveInHierarchy();
    _king->OnActivates.Add(this, [this] { _canSpawn = false; });
    _king->OnDeactivated.Add(this, &KingSpawnerWavePart::AllowSpawn);
    _king->OnTookDamage.Add(this, &KingSpawnerWavePart::End);
    _king->OnDies.Add(this, &KingSpawnerWavePart::End);
    _pipes = scene.KingPipes;
}

void KingSpawnerWavePart::AllowSpawn() {
    _canSpawn = true;
    _nextSpawnTime = Engine::Time::Now() + _spawnDelay;
}

void KingSpawnerWavePart::Update() {
    if (!_canSpawn || !_king || Engine::Time::Now() < _nextSpawnTime)
        return;
    // Set whether or not he appears, so an attempt that brings nobody out is repeated after the
    // delay rather than on every update.
    _nextSpawnTime = Engine::Time::Now() + _spawnDelay;
    _spawnType->Spawn(_pipes, *_king);
}

void KingSpawnerWavePart::Exit() {
    _pipes.clear();
    _nextSpawnTime = 0;
    if (!_king)
        return;
    _king->OnActivates.RemoveAll(this);
    _king->OnDeactivated.RemoveAll(this);
    _king->OnTookDamage.RemoveAll(this);
    _king->OnDies.RemoveAll(this);
}

} // namespace Quorvel
