/*
 * Fills the pipes of the hit zones with a drawn population of wisps until all of it has died.
 * Enter subscribes to the pipes and creates the wisps, and Update spawns hidden ones at intervals,
 * into whole zones or single free pipes. The event handlers keep the lists current while a spawn
 * is still running: SpawnType reads the same lists, and sees them shrink as wisps appear and pipes
 * close. Exit drops the lists and subscriptions, and Enter begins with it.
 */
#include "game/minigames/wisps/SpawnerWavePart.h"

#include "game/minigames/wisps/WASManager.h"

#include <algorithm>

namespace Quorvel {

using Engine::Ref;

namespace {

constexpr int MostPerTick = 4;
constexpr int ZoneOdds = 3; // one tick in so many fills the zones
constexpr int MostPipeTicksInARow = 4;

template <class T>
void AppendOnce(std::vector<Ref<T>>& list, T& element) {
    // Pipes report their state even when it has not changed, so one may be announced as open
    // twice. A second entry would double its chance of being chosen.
    if (std::ranges::find(list, Ref(element)) == list.end())
        list.emplace_back(element);
}

void Move(Wisp& wisp, Wisps& from, Wisps& to) {
    // A wisp without health stays where it is, since hiding after its death would otherwise put it
    // back among those waiting to spawn.
    if (wisp.Health() <= 0)
        return;
    std::erase(from, Ref(wisp));
    AppendOnce(to, wisp);
}

} // namespace

void SpawnerWavePart::Describe(Engine::Type<SpawnerWavePart>& type) {
    type.Field("_spawnDelay", &SpawnerWavePart::_spawnDelay)
        .Field("_population", &SpawnerWavePart::_population)
        .Field("_spawnType", &SpawnerWavePart::_spawnType)
        .Field("_populationParameters", &SpawnerWavePart::_populationParameters)
        .Property("_successiveSpawnCount", &SpawnerWavePart::_successiveSpawnCount)
        .Property("_freePipes", &SpawnerWavePart::_freePipes)
        .Property("_inactivePopulation", &SpawnerWavePart::_inactivePopulation)
        .Property("_activePopulation", &SpawnerWavePart::_activePopulation);
}

void SpawnerWavePart::Enter(WaveManager&) {
    Exit();
    _hitZones = WASManager::Find().HitZones;
    for (const auto& zone : _hitZones) {
        for (const auto& pipe : zone->Pipes()) {
            _freePipes.push_back(pipe);
            pipe->OnStateChanged.Add(this, &SpawnerWavePart::TrackPipe);
        }
    }
    CreatePopulation();
}

void SpawnerWavePart::CreatePopulation() {
    for (const auto& original : _populationParameters->GeneratePopulation()) {
        if (!original) {
            Engine::Log::Warning("The generator '{}' drew no wisp for one entry, which is skipped",
                                 _populationParameters->Name());
            continue;
        }
        Wisp& wisp = *Engine::Spawn(original->Owner()).Find<Wisp>();
        wisp.OnActivates.Add(this, &SpawnerWavePart::TrackAppearance);
        wisp.OnDeactivated.Add(this, &SpawnerWavePart::TrackHidden);
        wisp.OnDies.Add(this, &SpawnerWavePart::TrackDeath);
        wisp.Owner().SetActive(false);
        // This list holds the living wisps, hidden or out, so the part is over when it runs empty.
        _population->Value().emplace_back(wisp);
        _inactivePopulation.emplace_back(wisp);
    }
    // Without wisps no death would ever end the part, so the next Update does it.
    _drewNothing = _inactivePopulation.empty();
}

void SpawnerWavePart::Update() {
    if (std::exchange(_drewNothing, false))
        return End();
    if (Engine::Time::Now() < _nextSpawnTime)
        return;
    _nextSpawnTime = Engine::Time::Now() + _spawnDelay;
    // The upper bound is excluded, so this draws 1 to 4.
    const int count = Engine::Random::Range(1, MostPerTick + 1);
    // A third of the ticks go to the zones by chance. After four pipe ticks in a row the count
    // stands at 4, which sends the fifth to the zones whatever the draw.
    if (Engine::Random::Range(0, ZoneOdds) == 0 || _successiveSpawnCount >= MostPipeTicksInARow) {
        _spawnType->Spawn(_hitZones, count, _inactivePopulation);
        _successiveSpawnCount = 0;
    } else {
        _spawnType->Spawn(_freePipes, count, _inactivePopulation);
        ++_successiveSpawnCount;
    }
}

void SpawnerWavePart::Exit() {
    for (Wisps* list : {&_inactivePopulation, &_activePopulation})
        for (const auto& wisp : std::exchange(*list, {}))
            if (wisp)
                Forget(*wisp);
    for (const auto& zone : std::exchange(_hitZones, {}))
        for (const auto& pipe : zone ? zone->Pipes() : PipeList())
            if (pipe)
                pipe->OnStateChanged.RemoveAll(this);
    if (_population)
        _population->Clear();
    _freePipes.clear();
    _successiveSpawnCount = 0;
    _nextSpawnTime = 0;
    _drewNothing = false;
}

void SpawnerWavePart::TrackPipe(Pipe& pipe, SpawnerState state) {
    if (state == SpawnerState::Opened)
        AppendOnce(_freePipes, pipe);
    else
        std::erase(_freePipes, Ref(pipe));
}

void SpawnerWavePart::TrackAppearance(Wisp& wisp) {
    Move(wisp, _inactivePopulation, _activePopulation);
}

void SpawnerWavePart::TrackHidden(Wisp& wisp) {
    Move(wisp, _activePopulation, _inactivePopulation);
}

void SpawnerWavePart::TrackDeath(Wisp& wisp) {
    for (Wisps* list : {&_population->Value(), &_activePopulation, &_inactivePopulation})
        std::erase(*list, Ref(wisp));
    // Exit finds wisps through the two lists that this one has just left, so its subscriptions
    // must be removed here, before End.
    Forget(wisp);
    if (_population->Value().empty())
        End();
}

void SpawnerWavePart::Forget(Wisp& wisp) {
    wisp.OnActivates.RemoveAll(this);
    wisp.OnDeactivated.RemoveAll(this);
    wisp.OnDies.RemoveAll(this);
}

} // namespace Quorvel
