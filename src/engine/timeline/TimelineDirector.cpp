/*
 * Runs a timeline through a graph of playables that exists only between a start and a stop. Starts
 * and rebuilds go through `Build`, and `Stop` is the one way back to the stopped state. The frame
 * step and `Evaluate` meet in `Advance`, which stops the director once the graph reports its end.
 * Tracks and listeners may call back into the director at many of these points, so state is
 * changed before outside code runs and `_graph` is looked at again afterwards.
 */
#include "engine/timeline/TimelineDirector.h"

#include "engine/timeline/TimelineGraph.h"

namespace Engine {
namespace {

/// Those that are playing or paused.
Roster<TimelineDirector>& Directors() {
    return Service<Roster<TimelineDirector>>();
}

// A graph that starts its timeline again whenever it stops must not hang an unload.
constexpr int MostRestarts = 100;

} // namespace

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("timeline", &TimelineDirector::_timeline)
        .Field("playOnStart", &TimelineDirector::_playOnStart)
        .Field("updateMode", &TimelineDirector::updateMode)
        .Field("bindings", &TimelineDirector::_bindings)
        .Field("onStopped", &TimelineDirector::_onStopped)
        .Property("state", &TimelineDirector::GetState)
        .Property("duration", &TimelineDirector::Duration)
        .Property("time", &TimelineDirector::Time, &TimelineDirector::SetTime)
        .Property("speed", &TimelineDirector::Speed, &TimelineDirector::SetSpeed)
        .Operation("Play", [](TimelineDirector& director) { director.Play(); })
        .Operation("Play", [](TimelineDirector& director, Ref<Timeline> timeline) { director.Play(timeline); })
        .Operation("Pause", &TimelineDirector::Pause)
        .Operation("Stop", &TimelineDirector::Stop)
        .Operation("Evaluate", &TimelineDirector::Evaluate);
}

TimelineDirector::TimelineDirector() = default;
TimelineDirector::~TimelineDirector() = default;

void TimelineDirector::Play(Ref<Timeline> timeline) {
    _timeline = timeline;
    Build(State::Playing, 0);
}

void TimelineDirector::Play() {
    if (_state == State::Stopped)
        return Build(State::Playing, _startTime);
    _state = State::Playing;
    if (_graph)
        _graph->SetPlaying(true);
}

void TimelineDirector::Pause() {
    if (_state != State::Playing)
        return;
    _state = State::Paused;
    if (_graph)
        _graph->SetPlaying(false);
}

void TimelineDirector::Stop() {
    // The state changes first, so a nested `Stop` from a track or a listener returns here and
    // `Stopped` is not raised twice.
    if (std::exchange(_state, State::Stopped) == State::Stopped)
        return;
    Directors().Remove(*this);
    DropGraph();
    // Raised last, with the graph gone and the roster left, so that a listener may start the
    // director again.
    Stopped.Raise(*this);
    _onStopped.Raise();
}

void TimelineDirector::Evaluate(double step) {
    if (_state == State::Stopped)
        Build(State::Paused, _startTime);
    Advance(step, false);
}

void TimelineDirector::Rebuild() {
    // `Time()` is read here, before `Build` drops the graph that holds it.
    if (_state != State::Stopped)
        Build(_state, Time());
}

double TimelineDirector::Duration() const {
    return _timeline ? _timeline->Duration() : 0;
}

double TimelineDirector::Time() const {
    return _graph ? _graph->Time() : _startTime;
}

void TimelineDirector::SetTime(double seconds) {
    if (_graph)
        _graph->SetTime(seconds);
    else
        _startTime = std::clamp(seconds, 0.0, Duration());
}

double TimelineDirector::Speed() const {
    return _graph ? _graph->speed : 1;
}

void TimelineDirector::SetSpeed(double speed) {
    // Speed belongs to the graph, so without one this does nothing. A negative or NaN speed
    // becomes 0.
    if (_graph)
        _graph->speed = speed > 0 ? speed : 0;
}

Ref<Object> TimelineDirector::BindingOf(const TimelineTrack& track) const {
    const auto found = _bindings.find(track.Name());
    // An entry wins even if its reference is null.
    return found == _bindings.end() ? track.binding : found->second;
}

void TimelineDirector::StepAll() {
    Directors().ForEach([](TimelineDirector& director) { Guarded(&director, [&] { director.Step(); }); });
}

void TimelineDirector::Step() {
    // In this mode even a jump made by `SetTime` waits for the next `Evaluate`.
    if (updateMode == UpdateMode::Manual)
        return;
    // At speed 2 a frame of 0.02 seconds moves the timeline by 0.04. A paused director is
    // evaluated only after a jump, without moving.
    if (IsPlaying())
        Advance(std::exchange(_fresh, false) ? 0 : FrameStep(updateMode) * Speed(), true);
    else if (_graph && _graph->HasJumped())
        Advance(0, false);
}

void TimelineDirector::StopThoseBinding(const Scene& scene) {
    bool stoppedOne = true;
    // Stopping one director can start another, or the same one again, so rounds go on until one
    // finds nothing to stop.
    for (int round = 0; std::exchange(stoppedOne, false) && round < MostRestarts; ++round) {
        Directors().ForEach([&](TimelineDirector& director) {
            if (director.Owner().GetScene() != &scene && !(director._graph && director._graph->Binds(scene)))
                return;
            stoppedOne = true;
            Guarded(&director, [&] { director.Stop(); });
        });
    }
}

void TimelineDirector::OnStart() {
    if (_playOnStart && _state == State::Stopped)
        Play();
}

void TimelineDirector::OnDisable() {
    Stop();
}

void TimelineDirector::OnDestroy() {
    Stop();
}

void TimelineDirector::Build(State state, double time) {
    DropGraph();
    // Read only after `DropGraph`, whose callbacks may have stopped the director and taken it off
    // the roster. One that is merely replaced is still listed and is not added twice.
    if (std::exchange(_state, state) == State::Stopped)
        Directors().Add(*this);
    // A start time serves one run; the caller's copy in `time` goes to the graph.
    _startTime = 0;
    _fresh = true;
    // Without a timeline it can still count as playing, and the next `Advance` then stops it.
    if (!_timeline)
        return;
    _graph = std::make_unique<TimelineGraph>(*this, *_timeline, time);
    _graph->Build();
    // Building can run code that stops, pauses or replaces this run, so both the graph and the
    // state are read anew.
    if (_graph)
        _graph->SetPlaying(IsPlaying());
}

void TimelineDirector::DropGraph() {
    // The graph is moved out before it ends, so calls from its tracks find none. Should one of
    // them start another, the loop ends that as well.
    while (std::unique_ptr<TimelineGraph> graph = std::move(_graph)) {
        graph->End();
        // The call may come from one of the graph's own tracks, so it is not destroyed on the
        // spot.
        Retire(std::move(graph));
    }
}

void TimelineDirector::Advance(double step, bool isPlayback) {
    if (_graph ? _graph->Advance(step, isPlayback) : IsPlaying())
        Stop();
}

} // namespace Engine
