/*
 * Presents several pipes as one spawner and one target. Spawning picks among the pipes, while a
 * bonk or a freeze goes to each of them. The zone's own state is derived: it listens to its pipes'
 * state events and recounts the open ones each time.
 */
#include "game/minigames/wisps/HitZone.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Quorvel {

void HitZone::Describe(Engine::Type<HitZone>& type) {
    type.Field("_pipes", &HitZone::_pipes)
        .Property("Pipes", &HitZone::Pipes)
        .Property("State", &HitZone::State)
        .Operation("Spawn", [](HitZone& self, Engine::Ref<Wisp> wisp) { self.Spawn(*wisp); })
        .Operation("Bonk", &HitZone::Bonk)
        .Operation("Freeze", &HitZone::Freeze);
}

void HitZone::OnValidate() {
    // Only an empty list is filled from the objects below, so an assigned selection stays as it
    // is.
    if (_pipes.empty())
        _pipes = Owner().FindAllBelow<Pipe>();
}

void HitZone::OnCreate() {
    _activePipes = static_cast<int>(_pipes.size());
    for (const auto& pipe : _pipes)
        pipe->OnStateChanged.Add(this, &HitZone::CountPipes);
}

// Counted afresh from the pipes, since a pipe spawned into twice closes twice but opens only once.
void HitZone::CountPipes() {
    _activePipes = static_cast<int>(
        std::ranges::count_if(_pipes, [](const auto& pipe) { return pipe && pipe->State() == SpawnerState::Opened; }));
    _state = _activePipes <= 0 ? SpawnerState::Closed : SpawnerState::Opened;
}

int HitZone::Spawn(Wisp& spawnable) {
    return _pipes.empty() ? 0 : _pipes[Engine::Random::Range(0, static_cast<int>(_pipes.size()))]->Spawn(spawnable);
}

int HitZone::Spawn(const Wisps& spawnables, int maxSpawnCount) {
    int total = 0;
    for (const auto& pipe : _pipes)
        if (total < maxSpawnCount && pipe->State() != SpawnerState::Closed)
            total += pipe->Spawn(spawnables, 1);
    return total;
}

void HitZone::Bonk() {
    for (const auto& pipe : _pipes)
        pipe->Bonk();
}

void HitZone::Freeze() {
    for (const auto& pipe : _pipes)
        pipe->Freeze();
}

} // namespace Quorvel
