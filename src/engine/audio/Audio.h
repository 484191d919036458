#pragma once

#include "engine/audio/AudioGraph.h"
#include "engine/audio/Channel.h"
#include "engine/audio/Fourier.h"
#include "engine/core/Roster.h"

namespace Engine {

/// What makes a timeline or a video advance.
enum class UpdateMode { SoundClock, GameTime, UnscaledTime, Manual };

/// The seconds that pass this frame by that clock.
double FrameStep(UpdateMode mode);
/// How fast that clock runs against the sound's.
float ClockSpeed(UpdateMode mode);

/// The mix of everything that sounds, as `Service<Audio>()`.
class Audio {
public:
    /// The strength of each of `bins.size()` equal bands, up to half the mix rate, in the left channel.
    /// A full-scale tone gives 1. The count is at most half the history's frames.
    void Spectrum(const SampleHistory& signal, std::span<float> bins);
    /// The same of the whole mix.
    void Spectrum(std::span<float> bins) { Spectrum(_history, bins); }

    /// Game time as the mix counts it. Unlike the frame clock it loses nothing in a stall, so it keeps in step with
    /// every playhead.
    double MixedTime() const { return _mixedTime; }
    /// The seconds of sound that were heard during the last frame.
    double HeardDelta() const { return _heardDelta; }

    // For the rest of audio/.
    void Add(std::shared_ptr<Channel> channel) { _channels.push_back(std::move(channel)); }
    void Add(AudioGraph& graph) { _graphs.Add(graph); }
    void Step();
    /// Fills the speaker's queue far enough to last through a long frame.
    void MixAhead();

private:
    void FillQueue(std::size_t queued, double seconds);
    void Mix(std::size_t frames);

    std::vector<std::shared_ptr<Channel>> _channels;
    Roster<AudioGraph> _graphs;
    SampleHistory _history;
    std::map<std::size_t, Fourier> _transforms; // by size
    double _mixedTime = 0, _heardDelta = 0;
    double _owedFrames = 0;
    double _longFrame = 0; // seconds: the longest of the recent frames
    std::int64_t _mixedFrames = 0, _heardFrames = 0;
};

} // namespace Engine
