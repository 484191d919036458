#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Channel;
class SampleHistory;
class Voice;

/// Plays one clip, and any number of one-shots over it. Disabling it stops the clip; one-shots ring out,
/// so that a button is still heard when it makes itself disappear.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip than the present one stops it.
    void SetClip(Ref<AudioClip> clip);
    bool Loops() const;
    void SetLoops(bool loops);
    /// From 0 to 1.
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    /// From -1, left only, to 1.
    float Pan() const;
    void SetPan(float pan);
    Ref<AudioBus> Output() const;
    void SetOutput(Ref<AudioBus> bus);

    /// Starts over when playing; otherwise goes on from where it was paused or its time was set.
    void Play();
    void Pause();
    /// Rewinds, and ends the one-shots too.
    void Stop();
    /// An absent clip is silence.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    /// Whether its clip is.
    bool IsPlaying() const;
    /// Seconds into its clip.
    double Time() const;
    void SetTime(double seconds);

    /// See `Audio::Spectrum`.
    void Spectrum(std::span<float> bins) const;
    /// What it last played, whatever its volume.
    const SampleHistory& History() const;
    /// Lets a voice that someone else drives sound through this source.
    void Route(const std::shared_ptr<Voice>& voice);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioClip> _clip;
    bool _playOnEnable = false;
    std::shared_ptr<Channel> _channel;
    std::shared_ptr<Voice> _voice;
    std::vector<std::shared_ptr<Voice>> _oneShots;
};

} // namespace Engine
