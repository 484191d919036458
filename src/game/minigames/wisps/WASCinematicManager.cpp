/*
 * Ties the king's fight to its cut-scenes. OnCreate subscribes to the king, so a hit picks a
 * timeline by the health that is left and his death raises _outro, while OnStart schedules the
 * intro. The timelines go through PlayCinematic to the one director, but the outro is left to
 * whatever content hangs on the event.
 */
#include "game/minigames/wisps/WASCinematicManager.h"

namespace Quorvel {

void WASCinematicManager::Describe(Engine::Type<WASCinematicManager>& type) {
    type.Field("_director", &WASCinematicManager::_director)
        .Field("_king", &WASCinematicManager::_king)
        .Field("_intro", &WASCinematicManager::_intro)
        .Field("_phase1End", &WASCinematicManager::_phase1End)
        .Field("_phase2End", &WASCinematicManager::_phase2End)
        .Field("_outro", &WASCinematicManager::_outro)
        .Operation("PlayIntroCinematic", &WASCinematicManager::PlayIntroCinematic)
        .Operation("PlayCinematic", &WASCinematicManager::PlayCinematic);
}

void WASCinematicManager::OnCreate() {
    _king->OnTakesDamage.Add(this, &WASCinematicManager::PlayPhaseCinematic);
    _king->OnDies.Add(this, [this] { _outro.Raise(); });
}

void WASCinematicManager::OnStart() {
    constexpr float IntroDelay = 2; // seconds
    CallAfter(IntroDelay, [this] { PlayIntroCinematic(); });
}

void WASCinematicManager::PlayPhaseCinematic(float health) {
    // The match is exact, so hits must take whole points: 3 to 2 plays _phase1End and 2 to 1 plays
    // _phase2End, while 1.5 would throw.
    if (health != 2 && health != 1)
        throw Engine::Error("A cut-scene for a king with a health of {} is not implemented", health);
    PlayCinematic(health == 2 ? _phase1End : _phase2End);
}

} // namespace Quorvel
