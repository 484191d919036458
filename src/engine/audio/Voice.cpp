#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float HighestPitch = 16;
// Mixing runs ahead of the game's clock by as much as the host asks for, which is most during a load.
constexpr double FollowTolerance = 0.75; // seconds
constexpr double AttackTime = 0.1;       // a sound that is followed from this early on keeps its beginning

/// The Catmull-Rom curve through four samples `Stride` apart, between the middle two.
template <int Stride>
float Interpolate(const float* samples, float t) {
    const float a = samples[0], b = samples[Stride], c = samples[2 * Stride], d = samples[3 * Stride];
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// `position` counts frames from the second one of `window`.
template <int Channels>
void Resample(const float* window, double position, double step, std::span<float> out) {
    // 32.32 fixed point, rounded down so as never to read beyond the window.
    auto at = static_cast<std::uint64_t>(position * 0x1p32);
    const auto stride = static_cast<std::uint64_t>(step * 0x1p32);
    for (std::size_t i = 0; i < out.size(); i += 2, at += stride) {
        const float* samples = window + (at >> 32) * Channels;
        const float t = static_cast<float>(static_cast<std::uint32_t>(at)) * 0x1p-32f;
        out[i] = Interpolate<Channels>(samples, t);
        out[i + 1] = Channels == 1 ? out[i] : Interpolate<Channels>(samples + 1, t);
    }
}

} // namespace

void Voice::SetSound(std::shared_ptr<Sound> sound) {
    Stop();
    if (sound == _sound)
        return;
    _sound = std::move(sound);
    _decoder.reset();
}

void Voice::Play() {
    _playing = _sound != nullptr;
    if (_playing && !_decoder)
        _decoder = _sound->Open();
}

void Voice::Pause() {
    Interrupt();
    _playing = false;
}

void Voice::Stop() {
    Pause();
    _position = 0;
    _window.clear();
}

double Voice::Time() const {
    return _sound ? std::fmod(_position, static_cast<double>(_sound->Format().frames)) / _sound->Format().rate : 0;
}

void Voice::SetTime(double seconds) {
    if (!_sound || !std::isfinite(seconds))
        return;
    Interrupt();
    const double length = _sound->Length();
    _position = std::max(loops ? std::fmod(seconds, length) : std::min(seconds, length), 0.0) * _sound->Format().rate;
    _window.clear();
}

void Voice::Follow(double seconds) {
    if (!_sound)
        return;
    const double error = loops ? std::remainder(seconds - Time(), _sound->Length()) : seconds - Time();
    // A sound that ran out a moment before the clock it follows must not say its last syllable twice.
    const bool ranOut = !_playing && _sounding && _sound->Length() - seconds < FollowTolerance;
    if (ranOut || (!loops && seconds >= _sound->Length() + (_playing ? FollowTolerance : 0))) {
        _playing = false;
        return;
    }
    if (!_playing || std::abs(error) > FollowTolerance)
        SetTime(seconds < AttackTime ? 0 : seconds);
    Play();
}

void Voice::Mix(std::span<float> out, float pitchFactor) {
    const float speed = pitch * pitchFactor;
    if (!(speed > 0))
        Interrupt();

    const std::size_t fading = std::min(_tailLeft, out.size());
    for (std::size_t i = 0; i < fading; ++i)
        out[i] += _tail[_tail.size() - _tailLeft + i];
    _tailLeft -= fading;
    if (!_playing || !(speed > 0))
        return;

    if (!_sounding) // a sound's own attack is kept; coming in halfway would click
        _ramp.JumpTo(_position == 0 ? StereoGain{gain, gain} : StereoGain{});
    _sounding = true;
    const SoundFormat& format = _sound->Format();
    const auto length = static_cast<double>(format.frames);
    if (!loops && _position > length) { // looping was switched off
        _position = std::fmod(_position, length);
        _window.clear();
    }
    _step = static_cast<double>(std::min(speed, HighestPitch)) * format.rate / MixRate;
    Render(out, gain);
    _position += _step * static_cast<double>(out.size()) / 2;
    if (!loops && _position >= length) {
        _playing = false;
        _position = 0;
        _window.clear();
    }
}

void Voice::Interrupt() {
    if (_playing && _sounding) {
        std::shift_left(_tail.begin(), _tail.end(), std::ssize(_tail) - static_cast<std::ptrdiff_t>(_tailLeft));
        std::fill(_tail.begin() + static_cast<std::ptrdiff_t>(_tailLeft), _tail.end(), 0.0f);
        Render(_tail, 0);
        _tailLeft = _tail.size();
    }
    _sounding = false;
}

void Voice::Render(std::span<float> out, float targetGain) {
    const auto first = static_cast<std::int64_t>(_position);
    const auto last = static_cast<std::int64_t>(_position + _step * static_cast<double>(out.size()) / 2);
    FillWindow(first - 1, last + 3);

    std::array<float, 2 * BlockFrames> buffer;
    const std::span block(buffer.data(), out.size());
    const auto resample = _sound->Format().channels == 1 ? Resample<1> : Resample<2>;
    resample(_window.data(), _position - static_cast<double>(first), _step, block);
    _ramp.Add(block, out, {targetGain, targetGain});
}

void Voice::FillWindow(std::int64_t first, std::int64_t end) {
    const auto [rate, channels, frames] = _sound->Format();
    const std::int64_t passed = (first - _windowStart) * channels;
    if (passed < 0 || passed > std::ssize(_window))
        _window.clear();
    else
        _window.erase(_window.begin(), _window.begin() + passed);
    _windowStart = first;

    std::int64_t next = first + std::ssize(_window) / channels;
    if (next >= end)
        return;
    _window.resize((end - first) * channels); // silence before the start and after the end
    for (next = std::max<std::int64_t>(next, 0); next < end && (loops || next < frames);) {
        const std::int64_t count = std::min(end - next, frames - next % frames);
        _decoder->Read(next % frames, std::span(_window).subspan((next - first) * channels, count * channels));
        next += count;
    }
}

} // namespace Engine
