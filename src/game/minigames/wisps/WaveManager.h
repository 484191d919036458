#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/wisps/WavePart.h"

namespace Engine {
class RectTransform;
}

namespace Quorvel {

struct Wave {
    static void Describe(Engine::Type<Wave>& type);

    std::vector<Engine::Ref<WavePart>> Phases;
};

using WavePartEvent = Engine::EditorEvent<Engine::Ref<WavePart>>;
using RectTransformEvent = Engine::EditorEvent<Engine::Ref<Engine::RectTransform>>;
using IntEvent = Engine::EditorEvent<int>;

/// Plays its waves in order, phase by phase, from when it starts. There is no losing.
class WaveManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<WaveManager>& type);

    /// Or ends the game, after the last.
    void StartNextWave();

    /// The phase is not updated, so nothing spawns; wisps that are out carry on, and can still end it.
    bool Suspended() const { return _suspended; }
    void Pause() { _suspended = true; }
    void Unpause() { _suspended = false; }

private:
    void OnStart() override { StartNextWave(); }
    void OnUpdate() override;
    void OnDestroy() override { ExitPhase(); }

    void StartNextPhase();
    void EndPhase(WavePart& phase);
    void ExitPhase();

    std::vector<Wave> _waves;
    WavePartEvent _onPhaseBegan, _onPhaseEnded;
    IntEvent _onWaveBegan, _onWaveEnded; // with the wave's number, from 1
    Engine::EditorEvent<> _onGameEnded;
    int _currentWave = 0;  // the waves started so far; set before the start, it skips that many
    int _currentPhase = 0; // the next to start

    bool _suspended = false;
    Wave _wave;
    Engine::Ref<WavePart> _phase;
};

} // namespace Quorvel
