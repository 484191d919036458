/*
 * Runs the waves as a chain of events. StartNextWave picks a wave and StartNextPhase enters its
 * next phase; when that phase raises OnPartEnded, EndPhase moves on, and a wave out of phases
 * leads back to StartNextWave. In between, OnUpdate drives the current phase.
 */
#include "game/minigames/wisps/WaveManager.h"

namespace Quorvel {

void Wave::Describe(Engine::Type<Wave>& type) {
    type.Field("Phases", &Wave::Phases);
}

void WaveManager::Describe(Engine::Type<WaveManager>& type) {
    type.Field("_waves", &WaveManager::_waves)
        .Field("_onPhaseBegan", &WaveManager::_onPhaseBegan)
        .Field("_onPhaseEnded", &WaveManager::_onPhaseEnded)
        .Field("_onWaveBegan", &WaveManager::_onWaveBegan)
        .Field("_onWaveEnded", &WaveManager::_onWaveEnded)
        .Field("_onGameEnded", &WaveManager::_onGameEnded)
        .Field("_currentWave", &WaveManager::_currentWave)
        .Property("_currentPhase", &WaveManager::_currentPhase)
        .Property("_phase", &WaveManager::_phase)
        .Property("Suspended", &WaveManager::Suspended)
        .Operation("StartNextWave", &WaveManager::StartNextWave)
        .Operation("Pause", &WaveManager::Pause)
        .Operation("Unpause", &WaveManager::Unpause);
}

void WaveManager::OnUpdate() {
    if (!_suspended && _phase)
        _phase->Update();
}

// Called while a phase runs, it exits that phase without raising _onPhaseEnded or _onWaveEnded.
// With no wave left it just raises _onGameEnded and leaves the phase alone.
void WaveManager::StartNextWave() {
    if (_currentWave < 0 || _currentWave >= std::ssize(_waves))
        return _onGameEnded.Raise();
    // The index is read before it grows, so the count doubles as the wave's number: a preset of 2
    // takes the third wave and announces 3.
    _wave = _waves[_currentWave++];
    _currentPhase = 0;
    _onWaveBegan.Raise(_currentWave);
    StartNextPhase();
}

void WaveManager::StartNextPhase() {
    ExitPhase();
    if (_currentPhase >= std::ssize(_wave.Phases)) {
        _onWaveEnded.Raise(_currentWave);
        return StartNextWave();
    }
    _phase = _wave.Phases[_currentPhase];
    _phase->OnPartEnded.Add(this, &WaveManager::EndPhase);
    _phase->Enter(*this);
    ++_currentPhase;
    _onPhaseBegan.Raise(_phase);
}

void WaveManager::EndPhase(WavePart& phase) {
    phase.OnPartEnded.RemoveAll(this);
    _onPhaseEnded.Raise(phase);
    StartNextPhase();
}

void WaveManager::ExitPhase() {
    // _phase is emptied before Exit runs, so a nested call finds nothing to exit a second time.
    if (const auto phase = std::exchange(_phase, nullptr)) {
        phase->OnPartEnded.RemoveAll(this);
        phase->Exit();
    }
}

} // namespace Quorvel
