/*
 * Moves one timeline's clock and tells its mixers and clip playables what happens on the way.
 * Build turns each track into a mixer with one input per clip. Advance sets a target time, and
 * Evaluate walks the clock there in stretches: tracks that steer time run before each stretch, the
 * others once at the end. The clips' flags for passed starts and ends are gathered along the way
 * for that last pass. Calls into playables are guarded, and `_ended` tells the loops to stop when
 * such a call has ended the graph.
 */
#include "engine/timeline/TimelineGraph.h"

#include "engine/scene/Scenes.h"
#include "engine/timeline/TimelineDirector.h"

#include <algorithm>

namespace Engine {
namespace {

// Content that jumps back on itself for ever must not hang the frame.
constexpr int MostJumps = 1000;

TimelineFrame ForClip(TimelineFrame frame, const ClipPlayable& input) {
    frame.speed *= input.Speed();
    frame.weight = input.Weight();
    return frame;
}

} // namespace

template <class Visit>
void TimelineGraph::ForEachInput(Visit visit) const {
    for (const auto& mixer : _mixers)
        for (const auto& input : mixer->_inputs)
            visit(*input);
}

// Reaches the clips of a track before the mixer that holds them, each under a guard of its own.
template <class Call>
void TimelineGraph::CallAll(Call call) {
    for (const auto& mixer : _mixers) {
        for (const auto& input : mixer->_inputs)
            Guarded(input.get(), [&] { call(*input); });
        Guarded(mixer.get(), [&] { call(*mixer); });
    }
}

TimelineGraph::TimelineGraph(TimelineDirector& director, Timeline& timeline, double time)
    : _director(director), _timeline(timeline), _time(time) {}

void TimelineGraph::Build() {
    for (const auto& track : _timeline->tracks)
        Guarded(_timeline.Get(), [&] { AddTrack(*track); });
    // Waits until all tracks are in, so that the first OnCreate already finds the whole list of
    // mixers.
    CallAll([](Playable& playable) { playable.OnCreate(); });
}

void TimelineGraph::AddTrack(TimelineTrack& track) {
    const auto adopt = [&](Playable& playable, const Asset& origin) {
        playable._name = _timeline->Name() + "/" + origin.Name();
        playable._director = _director;
    };
    track.UpdateBlends();
    std::unique_ptr<TrackMixer> mixer = track.CreateMixer();
    adopt(*mixer, track);
    mixer->_binding = _director->BindingOf(track);
    mixer->_steersTime = track.SteersTime();
    for (const auto& clip : track.clips) {
        ClipPlayable& input = *mixer->_inputs.emplace_back(clip->CreatePlayable());
        adopt(input, *clip);
        input._clip = clip;
    }
    // The mixer is stored last, so a track that throws while it is being set up leaves nothing
    // half built in the graph.
    _mixers.push_back(std::move(mixer));
}

void TimelineGraph::SetPlaying(bool playing) {
    if (std::exchange(_playing, playing) == playing)
        return;
    const TimelineFrame frame{.speed = speed};
    // Clips are only told of a pause here. When play begins their OnPlay comes with the next
    // EvaluateTrack, which finds them inside but not yet playing.
    ForEachInput([&](ClipPlayable& input) {
        if (!_ended && std::exchange(input._playing, false))
            Guarded(&input, [&] { input.OnPause(ForClip(frame, input)); });
    });
    for (const auto& mixer : _mixers)
        if (!_ended)
            Guarded(mixer.get(), [&] { playing ? mixer->OnPlay(frame) : mixer->OnPause(frame); });
}

void TimelineGraph::End() {
    // Set before any callback, so that an evaluation further up the stack stops once this returns.
    _ended = true;
    ForEachInput([&](ClipPlayable& input) {
        if (std::exchange(input._inside, false))
            Guarded(&input, [&] { input.OnPause({.speed = speed, .weight = 0}); });
    });
    // Three separate passes: every playable has had OnGraphStop before the first OnDestroy, and
    // none expires until all have been destroyed.
    CallAll([](Playable& playable) { playable.OnGraphStop(); });
    CallAll([](Playable& playable) { playable.OnDestroy(); });
    CallAll([](Playable& playable) { playable.Expire(); });
}

void TimelineGraph::SetTime(double time) {
    time = std::clamp(time, 0.0, Duration());
    // Stays set until the pass over the ordinary tracks has seen it, even if the time is set back
    // meanwhile.
    _jumped |= time != _time;
    _passedLastMoment &= time == _time;
    _time = time;
}

double TimelineGraph::Duration() const {
    return _timeline ? _timeline->Duration() : 0;
}

bool TimelineGraph::Binds(const Scene& scene) const {
    // A binding may be a component or an object; an empty one fails both casts and does not count.
    return std::ranges::any_of(_mixers, [&](const auto& mixer) {
        Object* bound = mixer->_binding.Get();
        const auto* component = dynamic_cast<Component*>(bound);
        const auto* object = component ? &component->Owner() : dynamic_cast<SceneObject*>(bound);
        return object && object->GetScene() == &scene;
    });
}

bool TimelineGraph::Advance(double step, bool isPlayback) {
    if (!_timeline)
        return true;
    // A call from inside an evaluation only leaves its target here and returns false; the loop of
    // the outer call picks it up. If several do so in one round, the last one wins.
    _nextTarget = _time + step;
    if (std::exchange(_evaluating, true))
        return false;
    for (int round = 0; _nextTarget && !_ended && round < MostJumps; ++round) {
        // Only the first round can be playback. Later ones come from nested calls and count as
        // jumps.
        isPlayback &= round == 0;
        Evaluate(*std::exchange(_nextTarget, {}), isPlayback);
    }
    _evaluating = false;
    // A timeline that is held at its last moment goes on waiting, unless it was pushed there.
    return !_ended && _playing && _time + TimelineTolerance >= Duration() && (speed > 0 || !isPlayback);
}

void TimelineGraph::Evaluate(double target, bool isPlayback) {
    ForEachInput([](ClipPlayable& input) { input._passedStart = input._passedEnd = false; });
    const double duration = Duration();
    _jumped |= !isPlayback;
    if (target < _time)
        SetTime(target);

    // Alternates between letting the steering tracks act and running the clock on, until neither
    // moves it. The limit ends content that keeps jumping.
    for (int jumps = 0; jumps < MostJumps; ++jumps) {
        const double before = _time;
        EvaluateTracks(true, isPlayback);
        if (_ended)
            return;
        // In playback the rest of the step is kept across a jump: with a target of 2.5, a jump
        // from 2 to 5 moves the target to 5.5.
        if (_time != before)
            target = isPlayback ? target + (_time - before) : std::max(target, _time);
        else if (_time < std::min(target, duration))
            RunOnTo(std::min({target, duration, NextSteeringStart()}));
        else
            break;
    }
    // RunOnTo never counts a start that lies at the very end, since no stretch goes beyond it.
    // Such clips are marked here, once until the time is set elsewhere.
    if (_time + TimelineTolerance >= duration && !std::exchange(_passedLastMoment, true)) {
        ForEachInput([&](ClipPlayable& input) {
            input._passedStart |= std::abs(input._clip->start - duration) <= TimelineTolerance;
        });
    }
    EvaluateTracks(false, isPlayback);
}

double TimelineGraph::NextSteeringStart() const {
    double next = std::numeric_limits<double>::max();
    for (const auto& mixer : _mixers)
        for (const auto& input : mixer->_inputs)
            if (mixer->_steersTime && input->_clip->start > _time + TimelineTolerance)
                next = std::min(next, input->_clip->start);
    return next;
}

void TimelineGraph::RunOnTo(double time) {
    ForEachInput([&](ClipPlayable& input) {
        // Starts are shifted a little later and ends a little earlier, so that neighbouring
        // stretches count each once. Running 1 to 2 and then 2 to 3, a clip that ends at 2 is
        // passed in the first, one that starts at 2 in the second.
        const double start = input._clip->start + TimelineTolerance, end = input._clip->End() - TimelineTolerance;
        input._passedStart |= _time <= start && start < time;
        input._passedEnd |= _time < end && end <= time;
    });
    _time = time;
}

void TimelineGraph::EvaluateTracks(bool steering, bool isPlayback) {
    // Steering passes only look at the flag, as there may be several; the final pass clears it.
    const bool jumped = steering ? _jumped : std::exchange(_jumped, false);
    for (const auto& mixer : _mixers)
        if (!_ended && mixer->_steersTime == steering)
            Guarded(mixer.get(), [&] { EvaluateTrack(*mixer, {isPlayback, jumped, speed}); });
}

void TimelineGraph::EvaluateTrack(TrackMixer& mixer, const TimelineFrame& frame) {
    for (const auto& input : mixer._inputs) {
        const TimelineClip& clip = *input->_clip;
        // Held within the clip, so one that has been left reports its end and one still to come
        // its start.
        input->_time = clip.LocalTime(std::clamp(_time, clip.start, clip.End()));
        input->_weight = clip.WeightAt(_time);
        const bool inside = clip.Contains(_time), playing = inside && _playing;
        const bool wasInside = std::exchange(input->_inside, inside);
        const bool wasPlaying = std::exchange(input->_playing, playing);
        if (playing && !wasPlaying)
            input->OnPlay(ForClip(frame, *input));
        else if (wasInside && !inside)
            input->OnPause(ForClip(frame, *input));
        if (_ended)
            return;
    }
    // Every input's time, weight and state is settled by now, so the mixer can rely on all of
    // them.
    mixer.Prepare(frame);
    for (const auto& input : mixer._inputs)
        if (input->_inside)
            input->Prepare(ForClip(frame, *input));
    if (!_ended)
        mixer.Process(frame);
}

} // namespace Engine
