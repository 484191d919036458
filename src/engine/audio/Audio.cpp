/*
 * Mixes all sound in blocks and keeps the speaker's queue filled, and tells from what is left in
 * that queue how much has been heard, which serves as a clock. Step first measures, then refills;
 * with no queue to measure, frame time decides how much is mixed. Mix drives the graphs before the
 * channels add their sound to each block.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"

#include <cmath>

namespace Engine {
namespace {

// How much sound is kept queued, in seconds. More survives longer frames, but answers the player later.
constexpr double ShortestLead = 0.03, LongestLead = 0.25, LeadForLoading = 0.6;
constexpr double LeadForgetTime = 2;

/// Leaves all but the loudest samples alone, and rounds those off short of full scale.
float Limit(float sample) {
    // The curve leaves the knee without a corner and nears 1: a sample of 1.0 becomes about 0.976.
    constexpr float knee = 0.9f;
    const float excess = std::abs(sample) - knee;
    return excess > 0 ? std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample) : sample;
}

} // namespace

double FrameStep(UpdateMode mode) {
    switch (mode) {
    case UpdateMode::SoundClock: return Service<Audio>().HeardDelta();
    case UpdateMode::GameTime: return Time::Delta();
    case UpdateMode::UnscaledTime: return Time::UnscaledDelta();
    default: return 0;
    }
}

float ClockSpeed(UpdateMode mode) {
    return mode == UpdateMode::GameTime ? Time::Scale() : 1;
}

void Audio::Spectrum(const SampleHistory& signal, std::span<float> bins) {
    const std::size_t size = 2 * bins.size();
    if (size == 0 || size > SampleHistory::Frames)
        throw Error("a spectrum has from 1 to {} bins", SampleHistory::Frames / 2);
    std::array<float, SampleHistory::Frames> left;
    // Samples alternate left and right, so the newest `size` frames take twice as many floats, and
    // the even ones are the left channel.
    const auto recent = signal.Samples().last(2 * size);
    for (std::size_t i = 0; i < size; ++i)
        left[i] = recent[2 * i];
    const auto transformed = _transforms.try_emplace(size, size).first->second.Transform({left.data(), size});
    for (std::size_t i = 0; i < bins.size(); ++i)
        bins[i] = std::abs(transformed[i]) / static_cast<float>(bins.size());
}

void Audio::Step() {
    const std::optional<std::size_t> queued = GetHost().GetSpeaker().QueuedFrames();
    if (!queued) {
        _owedFrames += static_cast<double>(Time::UnscaledDelta()) * MixRate;
        const double frames = std::max(std::round(_owedFrames), 0.0);
        // The rounding error is carried over: 735.4 frames owed mixes 735 and leaves 0.4 for the
        // next step.
        _owedFrames -= frames;
        Mix(static_cast<std::size_t>(frames));
    }

    // With 9600 frames mixed and 1440 still queued, 8160 were heard. The maximum keeps this clock
    // from running backwards.
    const std::int64_t heard = std::max(_mixedFrames - static_cast<std::int64_t>(queued.value_or(0)), _heardFrames);
    _heardDelta = static_cast<double>(heard - std::exchange(_heardFrames, heard)) / MixRate;

    if (queued) {
        const double frame = Time::UnscaledDelta();
        // A long frame raises the lead at once and fades over seconds: frames of 0.016 s ask for
        // 0.062 s of sound, one of 0.2 s hits the cap.
        _longFrame = std::max(frame, _longFrame * std::exp(-frame / LeadForgetTime));
        FillQueue(*queued, std::min(ShortestLead + 2 * _longFrame, LongestLead));
    }
}

void Audio::MixAhead() {
    if (const auto queued = GetHost().GetSpeaker().QueuedFrames())
        FillQueue(*queued, LeadForLoading);
}

void Audio::FillQueue(std::size_t queued, double seconds) {
    const auto wanted = static_cast<std::size_t>(seconds * MixRate);
    // The minimum keeps the unsigned subtraction from wrapping when more is queued than wanted.
    Mix(wanted - std::min(wanted, queued));
}

void Audio::Mix(std::size_t frames) {
    _graphs.ForEach([](AudioGraph& graph) { graph.Drive(); });
    _mixedFrames += static_cast<std::int64_t>(frames);
    _mixedTime += static_cast<double>(frames) / MixRate * Time::Scale();

    std::array<float, 2 * BlockFrames> buffer;
    while (frames > 0) {
        const std::span block(buffer.data(), 2 * std::min(frames, BlockFrames));
        std::ranges::fill(block, 0.f);
        // A channel that returns false is dropped after this block.
        std::erase_if(_channels, [&](const auto& channel) { return !channel->Mix(block); });
        std::ranges::transform(block, block.begin(), Limit);
        _history.Append(block);
        GetHost().GetSpeaker().Queue(block);
        frames -= block.size() / 2;
    }
}

} // namespace Engine
