#pragma once

#include "engine/audio/AudioSource.h"
#include "game/sound/AudioBehaviour.h"
#include "game/sound/AudioGroup.h"

namespace Quorvel::SounfSystem {

/// Drives one audio source, as a member of a group while it is enabled.
class AudioPlayer : public Engine::Component, public IAudioPlayer {
public:
    static void Describe(Engine::Type<AudioPlayer>& type);

    Engine::AudioSource& Source() const { return *_source; }
    /// What a fade-in reaches.
    float MaxVolume() const { return _maxVolume; }
    virtual Engine::Ref<Engine::AudioClip> Clip() = 0;

    /// Sets the source up first.
    void Play() override;
    void Pause() override { _source->Pause(); }

protected:
    virtual void InternalPlay() = 0;

    Engine::Ref<Engine::AudioSource> _source;
    Engine::Ref<AudioBehaviour> _playBehaviour, _stopBehaviour;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<AudioGroup> _group;
    float _maxVolume = 1;
    std::vector<Engine::Ref<SourceManipulator>> _setupSequence;
};

/// Plays the source as it is, or through a behaviour, which is what hands the source `_clip`.
class SingleAudioPlayer final : public AudioPlayer {
public:
    static void Describe(Engine::Type<SingleAudioPlayer>& type);

    Engine::Ref<Engine::AudioClip> Clip() override { return _clip; }
    void Stop() override;

private:
    void InternalPlay() override;

    Engine::Ref<Engine::AudioClip> _clip;
};

/// An intro, then a loop, and an outro when it is stopped or played again. It does not use its behaviours.
class InLoopOutAudioPlayer final : public AudioPlayer {
public:
    static void Describe(Engine::Type<InLoopOutAudioPlayer>& type);

    /// Moves on to the next stage and returns it.
    Engine::Ref<Engine::AudioClip> Clip() override;
    void Stop() override;

private:
    void InternalPlay() override;
    void PlayCurrent(bool looping);
    Engine::Routine PlayIntro();

    Engine::Ref<Engine::AudioClip> _in, _loop, _out, _currentClip;
};

/// Does nothing; scenes may still name it.
class MultiSkeletonEventAudioPlayer final : public Engine::Component {};

} // namespace Quorvel::SounfSystem
