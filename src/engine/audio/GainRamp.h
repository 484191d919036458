#pragma once

#include <cstddef>
#include <span>

namespace Engine {

/// The most frames mixed in one go.
inline constexpr std::size_t BlockFrames = 1024;
/// The fewest frames over which a gain changes. Any faster is heard as a click.
inline constexpr std::size_t RampFrames = 256;

struct StereoGain {
    float left = 0, right = 0;

    bool operator==(const StereoGain&) const = default;
};

/// A gain that glides to each new value.
class GainRamp {
public:
    void JumpTo(StereoGain gain);

    /// Adds the stereo block `in` to `out`, gliding to `target` over the block's length.
    void Add(std::span<const float> in, std::span<float> out, StereoGain target);

private:
    StereoGain _current, _target;
    std::size_t _framesLeft = 0;
};

} // namespace Engine
