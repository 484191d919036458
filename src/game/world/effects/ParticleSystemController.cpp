/*
 * Plays, stops or bursts a list of particle systems as one, and raises an event around starting
 * and stopping. Enabling the component applies the stored flag, while a timed emission runs as a
 * routine that starts the systems, waits and stops them.
 */
#include "game/world/effects/ParticleSystemController.h"

namespace Quorvel {

void ParticleSystemController::Describe(Engine::Type<ParticleSystemController>& type) {
    using Self = ParticleSystemController;
    type.Field("_particleSystems", &Self::_particleSystems)
        .Field("_emitting", &Self::_emitting)
        .Field("_onStartEmitting", &Self::_onStartEmitting)
        .Field("_onStopEmitting", &Self::_onStopEmitting)
        .Operation("StartEmitting", &Self::StartEmitting)
        .Operation("StopEmitting", &Self::StopEmitting)
        .Operation("Toggle", &Self::Toggle)
        .Operation("Emit", &Self::Emit)
        .Operation("EmitParticles", &Self::EmitParticles)
        .Operation("EmitForSeconds", &Self::EmitForSeconds);
}

void ParticleSystemController::StartEmitting() {
    // Raised before the systems play, whereas the stop event comes after each system has been told
    // to stop.
    _onStartEmitting.Raise();
    for (const auto& system : _particleSystems)
        system->Play();
}

void ParticleSystemController::StopEmitting() {
    for (const auto& system : _particleSystems)
        system->Stop();
    _onStopEmitting.Raise();
}

void ParticleSystemController::Toggle() {
    // Flips the stored flag, not what the systems are doing: if StartEmitting ran while the flag
    // was false, the first toggle starts them again.
    _emitting = !_emitting;
    Emit(_emitting);
}

void ParticleSystemController::Emit(bool isEmitting) {
    if (isEmitting)
        StartEmitting();
    else
        StopEmitting();
}

// The count applies to each system, so 10 with three systems asks for 30 particles. No event is
// raised.
void ParticleSystemController::EmitParticles(int count) {
    for (const auto& system : _particleSystems)
        system->Emit(count);
}

void ParticleSystemController::EmitForSeconds(float duration) {
    // Otherwise the earlier routine would stop the systems too soon: a 5 second call repeated
    // after 3 seconds ends at 8, not at 5.
    StopAllRoutines();
    StartRoutine(EmitAWhile(duration));
}

Engine::Routine ParticleSystemController::EmitAWhile(float duration) {
    StartEmitting();
    co_await Engine::Seconds(duration);
    StopEmitting();
}

} // namespace Quorvel
