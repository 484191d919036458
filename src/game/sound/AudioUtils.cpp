/*
 * Converts levels to decibels for writing to a mixer and back for reading, and logs a warning when
 * the parameter is unknown.
 */
#include "game/sound/AudioUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace KR::Utils {

void AudioUtils::SetVolume(Engine::AudioMixer& mixer, const std::string& parameterName, float volume) {
    // The logarithm of 0 is minus infinity, so silence is written as 0.0001, which is -80
    // decibels.
    if (!mixer.SetParameter(parameterName, float2dB(std::max(Engine::Clamp01(volume), 0.0001f))))
        Engine::Log::Warning("Mixer <color=orange>{}</color> doesn't exists, Unable to set its volume", parameterName);
}

float AudioUtils::GetVolume(const Engine::AudioMixer& mixer, const std::string& parameterName) {
    if (const auto decibels = mixer.Parameter(parameterName))
        return dB2Float(*decibels);
    Engine::Log::Warning("Mixer <color=orange>{}</color> doesn't exists, Unable to get its volume", parameterName);
    return 0;
}

float AudioUtils::float2dB(float value) {
    // Needs a value above 0; 0.5 gives about -6.
    return 20 * std::log10(value);
}

float AudioUtils::dB2Float(float value) {
    // The inverse of float2dB: -20 gives 0.1.
    return std::pow(10.f, value / 20);
}

} // namespace KR::Utils
