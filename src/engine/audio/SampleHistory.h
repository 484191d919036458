#pragma once

#include <array>
#include <span>

namespace Engine {

/// The last stereo frames of a signal, kept for analysis.
class SampleHistory {
public:
    static constexpr std::size_t Frames = 2048;

    /// `block` holds `Frames` frames at most.
    void Append(std::span<const float> block);
    void Clear();
    bool IsClear() const { return _clear; }

    /// Interleaved, oldest first.
    std::span<const float, 2 * Frames> Samples() const;

private:
    std::array<float, 8 * Frames> _samples{}; // roomy, so that appending seldom has to move anything
    std::size_t _end = 2 * Frames;
    bool _clear = true;
};

} // namespace Engine
