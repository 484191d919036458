#pragma once

#include <optional>
#include <span>

namespace Engine {

/// Sound is mixed at this many frames a second, each a left and a right sample.
inline constexpr int MixRate = 48000;

/// The machine's sound output: a queue that the engine keeps filled.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// The frames that are still to be heard. None when no device sets the pace; the game's clock does then.
    virtual std::optional<std::size_t> QueuedFrames() = 0;
    /// Interleaved samples from -1 to 1.
    virtual void Queue(std::span<const float> samples) = 0;
};

} // namespace Engine
