#pragma once

#include "engine/audio/AudioSource.h"

namespace Pravik::Audio {

/// Turns a stretch of the spectrum of a source, or of all that is heard, into a level every frame.
class AudioLevelDriver final : public Engine::Component {
public:
    enum class DriveMode { Max, Average };

    static void Describe(Engine::Type<AudioLevelDriver>& type);

    Engine::Ref<Engine::AudioSource> source;
    bool useListener = false;
    bool useMusic = false; // not read
    DriveMode driveMode = DriveMode::Max;
    float intensityMultiplier = 10, threshold = 0;
    int startSample = 0, endSample = 64;

private:
    void OnValidate() override;
    void OnUpdate() override;
    float Level() const;

    Engine::EditorEvent<float> _onUpdate;
    Engine::EditorEvent<> _onThresholdPass;
    bool _thresholdPassed = false;
    std::array<float, 64> _spectrumCache{};
};

} // namespace Pravik::Audio
