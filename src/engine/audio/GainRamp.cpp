/*
 * Scales a stereo block and adds it to the output, moving the gain in equal steps so that it never
 * jumps. The unfinished part of a glide is carried over to the next call.
 */
#include "engine/audio/GainRamp.h"

#include <algorithm>

namespace Engine {

void GainRamp::JumpTo(StereoGain gain) {
    _current = _target = gain;
    _framesLeft = 0;
}

void GainRamp::Add(std::span<const float> in, std::span<float> out, StereoGain target) {
    const std::size_t frames = in.size() / 2;
    // A new target starts a fresh glide from the gain reached so far. A block of 100 frames glides
    // over 256 and so spans three calls, while one of 1024 uses its whole length.
    if (target != _target) {
        _target = target;
        _framesLeft = std::max(frames, RampFrames);
    }

    const std::size_t gliding = std::min(frames, _framesLeft);
    StereoGain gain = _current;
    if (gliding > 0) {
        const auto left = static_cast<float>(_framesLeft);
        // Dividing by the frames still left keeps the slope even when a glide resumes.
        const StereoGain step{(target.left - gain.left) / left, (target.right - gain.right) / left};
        for (std::size_t i = 0; i < gliding; ++i) {
            out[2 * i] += in[2 * i] * (gain.left += step.left);
            out[2 * i + 1] += in[2 * i + 1] * (gain.right += step.right);
        }
        _framesLeft -= gliding;
        // Taking the target itself at the end removes the rounding error of the many small steps.
        _current = gain = _framesLeft == 0 ? target : gain;
    }
    for (std::size_t i = gliding; i < frames; ++i) {
        out[2 * i] += in[2 * i] * gain.left;
        out[2 * i + 1] += in[2 * i + 1] * gain.right;
    }
}

} // namespace Engine
