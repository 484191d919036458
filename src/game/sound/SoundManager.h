#pragma once

#include "engine/audio/AudioGraph.h"

namespace Quorvel {

/// The music, one at a time, and the ambiances, which stack. Fades are in seconds of unscaled time.
/// Asking for a clip that plays changes nothing; one that is fading out comes back from where it is.
class SoundManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<SoundManager>& type);

    /// The one started last, until it has faded out.
    Engine::Ref<Engine::AudioClip> ActiveMusicClip() const;
    double ActiveMusicTime() const;

    /// With `sync` it starts at the phase of the music that it replaces.
    void PlayMusic(Engine::Ref<Engine::AudioClip> clip, bool sync, float fadeDuration);
    void StopMusic(float fadeDuration);

    /// Returns the index to stop it by; -1 for an absent clip.
    int PlayAmbiance(Engine::Ref<Engine::AudioClip> clip, float fadeDuration);
    void StopAmbiance(int index, float fadeDuration);
    /// An index is used again once its ambiance has faded out.
    Engine::Ref<Engine::AudioClip> AmbianceAt(int index) const;
    void SetAmbianceVolume(Engine::Ref<Engine::AudioClip> clip, float normalizedVolume);

private:
    struct Payload {
        Engine::RoutineHandle Operation;
        Engine::Ref<Engine::AudioClipPlayable> Input; // absent once faded out
        int Index = -1;
        double StartTime = 0; // where a music's phase 0 lies, by the graph's clock
        bool FadingOut = false;
    };
    using Operations = std::vector<Payload>;

    void OnCreate() override;

    static void Purge(Operations& operations);
    static Payload& Add(Operations& operations, Engine::AudioMixerPlayable& mixer, Engine::Ref<Engine::AudioClip> clip);
    void BeginFadeIn(Payload& payload, float duration);
    void BeginFadeOut(Payload& payload, Engine::AudioMixerPlayable& mixer, float duration);
    static Engine::Routine FadeIn(Engine::Ref<Engine::AudioClipPlayable> input, float duration);
    static Engine::Routine FadeOut(Engine::Ref<Engine::AudioMixerPlayable> mixer, int index, float duration);

    Engine::Ref<Engine::AudioSource> _musicSource, _ambianceSource;
    std::unique_ptr<Engine::AudioGraph> _graph;
    Engine::Ref<Engine::AudioMixerPlayable> _musicMixer, _ambianceMixer;
    Engine::Ref<Engine::AudioClipPlayable> _activeMusicInput;
    Operations _musicOperations, _ambOperations;
};

} // namespace Quorvel
