/*
 * Lends out timeline players and takes them back when they stop. PlayTimeline takes an idle player
 * or copies a new one, and the player's Stopped event leads to ReturnPlayer, which switches it off
 * and pools it.
 */
#include "game/core/Rarodo.h"

#include <algorithm>

namespace Quorvel {

using Engine::TimelineDirector;

namespace {

constexpr std::size_t MostIdle = 10'000;

}

void Rarodo::Describe(Engine::Type<Rarodo>& type) {
    type.Field("Director", &Rarodo::Director)
        .Property("_activeSempais", &Rarodo::_activeSempais)
        .Operation("Play", &Rarodo::Play)
        .Operation("PlayTimeline", &Rarodo::Play)
        .Operation("StopTimeline", &Rarodo::StopTimeline);
}

void Rarodo::OnValidate() {
    if (!Director)
        Director = Owner().Find<TimelineDirector>();
}

void Rarodo::OnCreate() {
    if (Only())
        Engine::Destroy(*this);
    else
        Engine::Single<Rarodo>() = this;
}

TimelineDirector& Rarodo::PlayTimeline(Engine::Ref<Engine::Timeline> timeline) {
    TimelineDirector& player = TakePlayer();
    player.Owner().SetActive(true);
    // Listed before it plays, so that a stop during Play already finds the entry to remove.
    _activeSempais.emplace_back(player);
    player.Play(timeline);
    return player;
}

void Rarodo::StopTimeline(Engine::Ref<Engine::Timeline> timeline) {
    for (const Player& player : _activeSempais)
        if (player && player->GetTimeline() == timeline)
            return player->Stop();
}

TimelineDirector& Rarodo::CreatePlayer() {
    Engine::SceneObject& copy = Engine::SpawnWithoutChildren(Director->Owner(), &Owner());
    copy.SetName("Sempai");
    TimelineDirector& player = *copy.Find<TimelineDirector>();
    // Added once, before any caller can hold the player, and kept through every reuse.
    player.Stopped.Add(this, &Rarodo::ReturnPlayer);
    return player;
}

TimelineDirector& Rarodo::TakePlayer() {
    // Entries whose player is gone or not stopped are dropped from the pool on the way.
    while (!_pool.empty()) {
        const Player player = _pool.back();
        _pool.pop_back();
        // One that its last holder started again comes back when that stops.
        if (player && player->GetState() == TimelineDirector::State::Stopped)
            return *player;
    }
    return CreatePlayer();
}

void Rarodo::ReturnPlayer(TimelineDirector& player) {
    player.Owner().SetActive(false);
    std::erase(_activeSempais, Player(player));
    // A player started again by its last holder may still be pooled; a second entry could lend it
    // to two callers.
    std::erase(_pool, Player(player));
    // With 9,999 idle players this one is kept; with 10,000 its object is destroyed.
    if (_pool.size() < MostIdle)
        _pool.emplace_back(player);
    else
        Engine::Destroy(player.Owner());
}

} // namespace Quorvel
