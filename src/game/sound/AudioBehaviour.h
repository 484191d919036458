#pragma once

#include "engine/audio/AudioSource.h"

namespace Quorvel::SounfSystem {

class AudioPlayer;

/// A way for a player to start or to stop.
class AudioBehaviour : public Engine::Asset {
public:
    virtual void Process(AudioPlayer& player) = 0;
};

// Both fades move at the player's maximum volume per `_fadeTime` unscaled seconds, from wherever the volume is.

class AudioFadeIn final : public AudioBehaviour {
public:
    static void Describe(Engine::Type<AudioFadeIn>& type);
    void Process(AudioPlayer& player) override;

private:
    float _fadeTime = 1;
    bool _startMuted = false;
};

class AudioFadeOut final : public AudioBehaviour {
public:
    static void Describe(Engine::Type<AudioFadeOut>& type);
    void Process(AudioPlayer& player) override;

private:
    float _fadeTime = 1;
    bool _startMaxVolume = false;
};

/// A step in setting a source up before it plays.
class SourceManipulator : public Engine::Asset {
public:
    virtual void Process(Engine::AudioSource& source) = 0;
};

class RandomPitchModulator final : public SourceManipulator {
public:
    static void Describe(Engine::Type<RandomPitchModulator>& type);
    void Process(Engine::AudioSource& source) override;

private:
    float _minPitch = 1, _maxPitch = 1;
};

} // namespace Quorvel::SounfSystem
