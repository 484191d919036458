#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SampleHistory.h"
#include "engine/audio/Voice.h"

namespace Engine {

/// Voices that are heard through one set of controls. The mix keeps it alive until they have ended.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    float volume = 1, pitch = 1;
    float pan = 0; // from -1, left only, to 1
    Ref<AudioBus> output;

    /// The voice is heard here until it next falls silent. Adding it again meanwhile does nothing.
    void Add(const std::shared_ptr<Voice>& voice);

    /// What it last played, before its controls.
    const SampleHistory& History() const { return _history; }

    /// Adds the next block to `out`. False once no voice is left.
    bool Mix(std::span<float> out);

private:
    std::vector<std::shared_ptr<Voice>> _voices;
    SampleHistory _history;
    GainRamp _ramp;
    bool _sounding = false;
};

} // namespace Engine
