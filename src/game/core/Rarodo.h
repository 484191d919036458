#pragma once

#include "engine/timeline/TimelineDirector.h"

namespace Quorvel {

/// The pool of timeline players, for callers that have none of their own.
class Rarodo final : public Engine::Component {
public:
    static void Describe(Engine::Type<Rarodo>& type);
    static Engine::Ref<Rarodo> Only() { return Engine::Single<Rarodo>(); }

    /// The player is back in the pool by the time the caller's handler hears that it stopped.
    Engine::TimelineDirector& PlayTimeline(Engine::Ref<Engine::Timeline> timeline);
    void Play(Engine::Ref<Engine::Timeline> timeline) { PlayTimeline(timeline); }
    /// Only the first of the players that have it.
    void StopTimeline(Engine::Ref<Engine::Timeline> timeline);

private:
    using Player = Engine::Ref<Engine::TimelineDirector>;

    void OnValidate() override;
    void OnCreate() override;
    Engine::TimelineDirector& CreatePlayer();
    Engine::TimelineDirector& TakePlayer();
    void ReturnPlayer(Engine::TimelineDirector& player);

    Player Director; // what the players are copies of
    std::vector<Player> _pool, _activeSempais;
};

} // namespace Quorvel
