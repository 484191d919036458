#pragma once

#include "engine/audio/Audio.h"
#include "engine/timeline/Timeline.h"

namespace Engine {

class TimelineGraph;

/// Plays one timeline at a time. All of its operations are safe from inside its own tracks and its `Stopped`.
/// It stops when it is disabled, and when a scene that one of its tracks is bound to unloads.
class TimelineDirector final : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    static void Describe(Type<TimelineDirector>& type);

    TimelineDirector();
    ~TimelineDirector() override;

    /// From its start, at speed 1. What was playing is replaced without a `Stopped`. Nothing is evaluated, and so
    /// nothing stops, before the frame's timeline step. An absent timeline is one of no length.
    void Play(Ref<Timeline> timeline);
    /// Resumes when paused, and starts its timeline when stopped.
    void Play();
    void Pause();
    void Stop();
    /// Moves by that many seconds, whatever its speed, and evaluates. If it is playing and that reaches the end,
    /// it stops. A stopped director is left paused there.
    void Evaluate(double step);
    /// Makes its playables afresh, at the same time and at speed 1.
    void Rebuild();

    State GetState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }
    Ref<Timeline> GetTimeline() const { return _timeline; }
    double Duration() const;
    double Time() const;
    /// A jump: what lies between is not played. It shows in the timeline step, paused or not.
    void SetTime(double seconds);
    double Speed() const;
    /// For this run. At 0 the tracks are still evaluated every frame, and the timeline waits even at its end.
    void SetSpeed(double speed);

    /// What `bindings` gives for the track's name, or else the track's own.
    Ref<Object> BindingOf(const TimelineTrack& track) const;

    UpdateMode updateMode = UpdateMode::GameTime;

    /// It ran out, or was skipped or stopped. Its playables are gone by then.
    Event<TimelineDirector&> Stopped;

    // For the folder's registration.
    static void StepAll();
    static void StopThoseBinding(const Scene& scene);

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Build(State state, double time);
    void DropGraph();
    void Step();
    void Advance(double step, bool isPlayback);

    Ref<Timeline> _timeline;
    bool _playOnStart = false;
    std::map<std::string, Ref<Object>> _bindings;
    EditorEvent<> _onStopped;

    std::unique_ptr<TimelineGraph> _graph;
    State _state = State::Stopped;
    double _startTime = 0; // set while it has no graph
    bool _fresh = false;   // the first frame shows the start, not one step past it
};

} // namespace Engine
