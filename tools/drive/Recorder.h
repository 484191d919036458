#pragma once

#include "engine/host/Files.h"
#include "engine/host/Speaker.h"

namespace Drive {

/// A speaker that nobody hears, but that can keep what it is given.
class Recorder final : public Engine::Speaker {
public:
    std::optional<std::size_t> QueuedFrames() override { return backlog; }
    void Queue(std::span<const float> samples) override;

    /// Starts afresh. Without a path the samples are only kept.
    void Start(std::string path = {});
    const std::vector<float>& Samples() const { return _samples; }
    /// Writes the recording so far, if it has a path.
    void Save(Engine::Files& files) const;

    /// Set, it stands for the queue of a device, which whoever set it empties.
    std::optional<std::size_t> backlog;

private:
    bool _recording = false;
    std::string _path;
    std::vector<float> _samples;
};

/// A 16-bit WAV file of interleaved samples.
std::string EncodeWav(std::span<const float> samples, int channels, int rate);

} // namespace Drive
