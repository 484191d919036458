/*
 * Sums its voices, keeps the plain sum as history, then adds it to the mix under a gliding stereo
 * gain. It signs up with `Audio` on its first voice, and `Mix` drops voices once they are no
 * longer audible.
 */
#include "engine/audio/Channel.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace Engine {

void Channel::Add(const std::shared_ptr<Voice>& voice) {
    if (_voices.empty())
        Service<Audio>().Add(shared_from_this());
    if (std::ranges::find(_voices, voice) == _voices.end())
        _voices.push_back(voice);
}

bool Channel::Mix(std::span<float> out) {
    std::array<float, 2 * BlockFrames> buffer;
    // `out` may hold at most `BlockFrames` stereo frames, or the block would overrun the buffer.
    const std::span block(buffer.data(), out.size());
    std::ranges::fill(block, 0.f);
    for (const auto& voice : _voices)
        voice->Mix(block, pitch);
    _history.Append(block);

    const float gain = Clamp01(volume) * (output ? output->Gain() : 1);
    // Pan only lowers the far side: 0.5 gives left 0.5 and right 1, and the centre leaves both
    // full.
    const StereoGain target{gain * Clamp01(1 - pan), gain * Clamp01(1 + pan)};
    // After silence there is no earlier level to glide from, so the first block starts at its full
    // gain.
    if (!_sounding)
        _ramp.JumpTo(target);
    _ramp.Add(block, out, target);

    std::erase_if(_voices, [](const auto& voice) { return !voice->IsAudible(); });
    _sounding = !_voices.empty();
    if (!_sounding)
        _history.Clear();
    return _sounding;
}

} // namespace Engine
