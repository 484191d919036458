/*
 * Gives each volume its own setter and getter, all of which forward to one private pair and differ
 * only in the parameter name they pass. A slider can therefore be bound to a plain one-argument
 * method.
 */
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// Five of a mixer's volumes, as levels from 0 to 1, for sliders to drive.
class AudioMixerController : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioMixerController>& type);

    // Levels outside 0 to 1 are clamped on the way to the mixer, here and in the other setters.
    void SetGeneralVolume(float level) { Set(_generalVolume, level); }
    void SetMusicVolume(float level) { Set(_musicVolume, level); }
    void SetAmbianceVolume(float level) { Set(_ambianceVolume, level); }
    void SetSFXVolume(float level) { Set(_sfxVolume, level); }
    void SetVoicesVolume(float level) { Set(_voiceVolume, level); }
    void SetDefault();

    // Each call asks the mixer again and converts from decibels, so expect small rounding
    // differences from the level that was set.
    float GetGeneralVolume() const { return Get(_generalVolume); }
    float GetMusicVolume() const { return Get(_musicVolume); }
    float GetAmbianceVolume() const { return Get(_ambianceVolume); }
    float GetSFXVolume() const { return Get(_sfxVolume); }
    float GetVoicesVolume() const { return Get(_voiceVolume); }

    // Derived classes can override this; the base has no names to offer.
    virtual std::vector<std::string> GetNames() const { return {}; }

protected:
    // Derived classes may change the mixer and the names, but Set and Get are private, so they go
    // through the public methods to reach a volume.
    Engine::Ref<Engine::AudioMixer> _mixer;
    // The names of exposed parameters.
    std::string _generalVolume = "MasterVolume", _musicVolume = "MusicVolume", _ambianceVolume = "AmbianceVolume",
                _sfxVolume = "SfxVolume", _voiceVolume = "VoiceVolume";

private:
    void Set(const std::string& parameter, float level);
    float Get(const std::string& parameter) const;
};

} // namespace Quorvel
