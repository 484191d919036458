#pragma once

#include "engine/host/Speaker.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

struct SoundFormat {
    int rate = MixRate;
    int channels = 1; // 1 or 2: a file's further channels are dropped
    std::int64_t frames = 0;
};

/// A reading head on one sound.
class Decoder {
public:
    virtual ~Decoder() = default;

    const SoundFormat& Format() const { return _format; }

    /// Fills `out` with interleaved samples from frame `first` on, all of which lie inside the sound.
    /// Reading on from where the last call ended is the fast case.
    virtual void Read(std::int64_t first, std::span<float> out) = 0;

protected:
    SoundFormat _format;
};

using FileBytes = std::shared_ptr<const std::string>;

/// Both throw when the file is not what they decode.
std::unique_ptr<Decoder> OpenVorbis(FileBytes file);
std::unique_ptr<Decoder> OpenWav(FileBytes file);

} // namespace Engine
