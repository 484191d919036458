/*
 * Reads and writes mixer volumes by parameter name through AudioUtils, which converts between
 * levels and decibels. No level is kept here: the mixer holds the state, so a getter reflects
 * whatever was last set there, by this component or by other code.
 */
#include "game/sound/AudioMixerController.h"

#include "game/sound/AudioUtils.h"

namespace Quorvel {

void AudioMixerController::Describe(Engine::Type<AudioMixerController>& type) {
    using Self = AudioMixerController;
    // The getters are registered as properties rather than operations, under their full method
    // names.
    type.Field("_mixer", &Self::_mixer)
        .Field("_generalVolume", &Self::_generalVolume)
        .Field("_musicVolume", &Self::_musicVolume)
        .Field("_ambianceVolume", &Self::_ambianceVolume)
        .Field("_sfxVolume", &Self::_sfxVolume)
        .Field("_voiceVolume", &Self::_voiceVolume)
        .Operation("SetGeneralVolume", &Self::SetGeneralVolume)
        .Operation("SetMusicVolume", &Self::SetMusicVolume)
        .Operation("SetAmbianceVolume", &Self::SetAmbianceVolume)
        .Operation("SetSFXVolume", &Self::SetSFXVolume)
        .Operation("SetVoicesVolume", &Self::SetVoicesVolume)
        .Operation("SetDefault", &Self::SetDefault)
        .Property("GetGeneralVolume", &Self::GetGeneralVolume)
        .Property("GetMusicVolume", &Self::GetMusicVolume)
        .Property("GetAmbianceVolume", &Self::GetAmbianceVolume)
        .Property("GetSFXVolume", &Self::GetSFXVolume)
        .Property("GetVoicesVolume", &Self::GetVoicesVolume);
}

// Level 1 is 0 decibels, so this returns all five parameters to unchanged loudness.
void AudioMixerController::SetDefault() {
    for (const std::string* parameter : {&_generalVolume, &_musicVolume, &_ambianceVolume, &_sfxVolume, &_voiceVolume})
        Set(*parameter, 1);
}

void AudioMixerController::Set(const std::string& parameter, float level) {
    // `_mixer` must be assigned before a volume is set or read, since it is dereferenced here and
    // in Get.
    KR::Utils::AudioUtils::SetVolume(*_mixer, parameter, level);
}

float AudioMixerController::Get(const std::string& parameter) const {
    // An unknown parameter reads as 0. A level set to 0 reads back slightly above it, because
    // SetVolume has a floor of 0.0001.
    return KR::Utils::AudioUtils::GetVolume(*_mixer, parameter);
}

} // namespace Quorvel
