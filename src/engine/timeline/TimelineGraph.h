#pragma once

#include "engine/timeline/Timeline.h"

namespace Engine {

/// One run of a timeline: its playables, time and speed. Any call into a playable may end it, so every loop here
/// checks, and its director retires it rather than freeing it.
class TimelineGraph final : public Object {
public:
    TimelineGraph(TimelineDirector& director, Timeline& timeline, double time);

    /// Creates the playables. Separate from the constructor, since they may ask the director for this graph.
    void Build();
    void SetPlaying(bool playing);
    /// Moves by `step` seconds and evaluates every track. Called from inside an evaluation, it follows that one.
    /// True when that has finished the timeline.
    bool Advance(double step, bool isPlayback);
    void End();

    double Time() const { return _time; }
    void SetTime(double time);
    /// Whether the time was set, and that has not been evaluated yet.
    bool HasJumped() const { return _jumped; }
    double Duration() const;
    bool Binds(const Scene& scene) const;

    double speed = 1;

private:
    void AddTrack(TimelineTrack& track);
    void Evaluate(double target, bool isPlayback);
    double NextSteeringStart() const;
    void RunOnTo(double time);
    void EvaluateTracks(bool steering, bool isPlayback);
    void EvaluateTrack(TrackMixer& mixer, const TimelineFrame& frame);

    template <class Visit>
    void ForEachInput(Visit visit) const;
    template <class Call>
    void CallAll(Call call);

    Ref<TimelineDirector> _director;
    Ref<Timeline> _timeline;
    std::vector<std::unique_ptr<TrackMixer>> _mixers;
    double _time;
    std::optional<double> _nextTarget;
    bool _playing = false, _evaluating = false, _ended = false;
    bool _jumped = true, _passedLastMoment = false;
};

} // namespace Engine
