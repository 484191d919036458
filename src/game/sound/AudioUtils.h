#pragma once

#include "engine/audio/AudioMixer.h"

namespace KR::Utils {

/// Between the levels from 0 to 1 that the game stores and shows, and a mixer's decibels.
class AudioUtils {
public:
    static void SetVolume(Engine::AudioMixer& mixer, const std::string& parameterName, float volume);
    /// 0, with a warning, when the mixer has no such parameter.
    static float GetVolume(const Engine::AudioMixer& mixer, const std::string& parameterName);

    static float float2dB(float value);
    static float dB2Float(float value);
};

} // namespace KR::Utils
