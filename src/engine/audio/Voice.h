#pragma once

#include "engine/audio/GainRamp.h"
#include "engine/audio/Sound.h"

#include <array>

namespace Engine {

/// One sound being played: a playhead, resampled to the mixer's rate. Whatever interrupts it
/// (a pause, a jump, another sound) lets the old waveform fade for a few milliseconds.
class Voice {
public:
    float gain = 1;
    float pitch = 1; // a factor on speed; at 0 the voice waits in silence
    bool loops = false;

    /// Stops, and takes another sound or none.
    void SetSound(std::shared_ptr<Sound> sound);

    void Play();
    void Pause();
    /// Pauses and rewinds, as happens at the end of a sound that does not loop.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsAudible() const { return _playing || _tailLeft > 0; }

    /// Seconds into the sound.
    double Time() const;
    void SetTime(double seconds);
    /// Plays, and jumps to `seconds` only when the playhead has strayed noticeably from there.
    void Follow(double seconds);

    /// Adds the next frames, `BlockFrames` at most, to the stereo block `out`.
    void Mix(std::span<float> out, float pitchFactor = 1);

private:
    void Interrupt();
    void Render(std::span<float> out, float targetGain);
    void FillWindow(std::int64_t first, std::int64_t end);

    std::shared_ptr<Sound> _sound;
    std::unique_ptr<Decoder> _decoder;
    bool _playing = false;
    bool _sounding = false; // something was mixed since the last interruption
    double _position = 0;   // frames of the sound; keeps counting up through loops
    double _step = 1;       // frames of the sound per mixed frame
    GainRamp _ramp;

    std::vector<float> _window; // decoded samples around the playhead
    std::int64_t _windowStart = 0;

    std::array<float, 2 * RampFrames> _tail{};
    std::size_t _tailLeft = 0; // samples
};

} // namespace Engine
