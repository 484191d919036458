/*
 * Each frame a spectrum is fetched, from the listener if that is chosen and else from the source,
 * and a range of its bins is reduced to one level. The scaled level goes out with the update
 * event, and the threshold event follows only when the level has risen to the threshold from
 * below. With neither input, no event is raised.
 */
#include "game/sound/AudioLevelDriver.h"

#include "engine/audio/Audio.h"

#include <numeric>

namespace Pravik::Audio {

void AudioLevelDriver::Describe(Engine::Type<AudioLevelDriver>& type) {
    type.Field("source", &AudioLevelDriver::source)
        .Field("useListener", &AudioLevelDriver::useListener)
        .Field("useMusic", &AudioLevelDriver::useMusic)
        .Field("driveMode", &AudioLevelDriver::driveMode)
        .Field("intensityMultiplier", &AudioLevelDriver::intensityMultiplier)
        .Field("threshold", &AudioLevelDriver::threshold)
        .Field("startSample", &AudioLevelDriver::startSample)
        .Field("endSample", &AudioLevelDriver::endSample)
        .Field("OnUpdate", &AudioLevelDriver::_onUpdate)
        .Field("OnThresholdPass", &AudioLevelDriver::_onThresholdPass);
}

void AudioLevelDriver::OnValidate() {
    // The end is clamped first because the start depends on it, which leaves at least one bin: 70
    // to 100 becomes 63 to 64.
    endSample = std::clamp(endSample, 1, static_cast<int>(_spectrumCache.size()));
    startSample = std::clamp(startSample, 0, endSample - 1);
}

void AudioLevelDriver::OnUpdate() {
    if (useListener)
        Engine::Service<Engine::Audio>().Spectrum(_spectrumCache);
    else if (source)
        source->Spectrum(_spectrumCache);
    else
        return;

    OnValidate(); // events and animations can set the range too
    const float level = Level() * intensityMultiplier;
    _onUpdate.Raise(level);
    // The exchange stores the new state and yields the old one, so only a rise fires. With a
    // threshold of 0.5, the levels 0.3, 0.6, 0.7, 0.4, 0.5 fire at 0.6 and at the last 0.5.
    if (!std::exchange(_thresholdPassed, level >= threshold) && _thresholdPassed)
        _onThresholdPass.Raise();
}

float AudioLevelDriver::Level() const {
    // Both modes need a bin to work on, the maximum to exist and the average to divide by;
    // OnUpdate clamps the range just before it calls this.
    const auto bins = std::span(_spectrumCache).subspan(startSample, endSample - startSample);
    switch (driveMode) {
    case DriveMode::Max: return std::ranges::max(bins);
    case DriveMode::Average: return std::reduce(bins.begin(), bins.end()) / static_cast<float>(bins.size());
    }
    throw Engine::Error("{} is no drive mode", static_cast<int>(driveMode));
}

} // namespace Pravik::Audio
