/*
 * Keeps the latest frames in one unbroken stretch, so that `Samples` can return a view without
 * copying. `_end` never falls below 2 * `Frames`, which that view needs.
 */
#include "engine/audio/SampleHistory.h"

#include <algorithm>

namespace Engine {

void SampleHistory::Append(std::span<const float> block) {
    // From a fresh start, six blocks of 1024 frames fit; the seventh first moves the newest 2048
    // frames to the front.
    if (_end + block.size() > _samples.size()) {
        std::ranges::copy(Samples(), _samples.begin());
        _end = 2 * Frames;
    }
    std::ranges::copy(block, _samples.begin() + _end);
    _end += block.size();
    _clear = false;
}

void SampleHistory::Clear() {
    // Makes repeated clearing free.
    if (_clear)
        return;
    _end = 2 * Frames;
    std::fill_n(_samples.begin(), _end, 0.0f);
    _clear = true;
}

std::span<const float, 2 * SampleHistory::Frames> SampleHistory::Samples() const {
    return std::span(_samples).first(_end).last<2 * Frames>();
}

} // namespace Engine
