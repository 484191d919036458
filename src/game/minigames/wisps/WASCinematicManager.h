#pragma once

#include "engine/timeline/TimelineDirector.h"
#include "game/minigames/wisps/WispKing.h"

namespace Quorvel {

/// Plays the intro shortly after the start, and a cut-scene after each hit on a king whose full health is 3.
class WASCinematicManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<WASCinematicManager>& type);

    void PlayCinematic(Engine::Ref<Engine::Timeline> timeline) { _director->Play(timeline); }

private:
    void OnCreate() override;
    void OnStart() override;
    void PlayIntroCinematic() { PlayCinematic(_intro); }
    void PlayPhaseCinematic(float health);

    Engine::Ref<Engine::TimelineDirector> _director;
    Engine::Ref<WispKing> _king;
    Engine::Ref<Engine::Timeline> _intro, _phase1End, _phase2End;
    Engine::EditorEvent<> _outro;
};

} // namespace Quorvel
