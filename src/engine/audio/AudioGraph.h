#pragma once

#include "engine/audio/AudioSource.h"

namespace Engine {

/// One looping clip of an audio graph.
class AudioClipPlayable final : public Object {
public:
    explicit AudioClipPlayable(Ref<AudioClip> clip);
    ~AudioClipPlayable() override;

    Ref<AudioClip> Clip() const { return _clip; }
    void SetTime(double seconds);
    /// Its volume in the mix, from 0 to 1. It starts at 0.
    float Weight() const;
    void SetWeight(float weight);

private:
    friend class AudioGraph;

    Ref<AudioClip> _clip;
    std::shared_ptr<Voice> _voice;
};

/// Numbered ports, each empty or holding a clip, whose weighted sum plays into a source.
class AudioMixerPlayable final : public Object {
public:
    AudioMixerPlayable(Ref<AudioSource> output, int ports) : _output(output), _ports(ports) {}

    /// Null for an empty port or a number that is none.
    AudioClipPlayable* Input(int port) const;
    /// Puts the clip at the first empty port, or at a new one, and returns its number.
    int Connect(Ref<AudioClip> clip);
    /// Empties the port and destroys what it held.
    void Disconnect(int port);

private:
    friend class AudioGraph;

    Ref<AudioSource> _output;
    std::vector<std::unique_ptr<AudioClipPlayable>> _ports;
};

/// Mixers of clips that advance together, on game time.
class AudioGraph final : public Object {
public:
    explicit AudioGraph(std::string name);

    const std::string& Name() const override { return _name; }
    AudioMixerPlayable& AddMixer(Ref<AudioSource> output, int ports);

    void Play() { _playing = true; }
    /// Game time in seconds, counted in the samples that the clips have played, so that it never drifts from them.
    static double Now();

    /// For `Audio`, before it mixes.
    void Drive();

private:
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerPlayable>> _mixers;
    bool _playing = false;
};

} // namespace Engine
