#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class TimelineClip;
class TimelineDirector;

/// What a playable is told about the evaluation under way.
struct TimelineFrame {
    bool isPlayback = false; // false for an evaluation by a step, such as a skip
    bool jumped = false;     // time did not simply run on from the last evaluation
    double speed = 1;        // the director's, times a clip's own
    float weight = 1;        // a clip's
};

/// The running side of a clip or a track. It lives from the start of a timeline to its stop or rebuild.
/// What one of its calls throws is logged, and ends its track's work for that frame.
class Playable : public Object {
public:
    const std::string& Name() const override { return _name; }
    /// Like all else here, not yet known in the constructor.
    TimelineDirector& Director() const;

protected:
    virtual void OnCreate() {}
    /// A clip: on entering it while the director plays. A mixer: when the director starts or resumes.
    virtual void OnPlay(const TimelineFrame&) {}
    /// When the director pauses. A clip also hears it, with a weight of 0, when it is left or the timeline stops.
    virtual void OnPause(const TimelineFrame&) {}
    /// Each evaluation: for the mixer, then for each of its clips that the time is in.
    virtual void Prepare(const TimelineFrame&) {}
    /// The timeline ended, or was stopped, replaced or rebuilt. This comes before the director's `Stopped`.
    virtual void OnGraphStop() {}
    virtual void OnDestroy() {}

private:
    friend class TimelineGraph;

    std::string _name;
    Ref<TimelineDirector> _director;
};

/// One input of a track's mixer. As it stands it does nothing.
class ClipPlayable : public Playable {
public:
    TimelineClip& Clip() const;

    /// Its local time, which has the clip's clip-in and speed in it.
    double Time() const { return _time; }
    /// Its local time at its end.
    double Duration() const;
    double Speed() const;
    /// 0 outside the clip.
    float Weight() const { return _weight; }

    // Whether time ran over its start, or its end, in this evaluation: skipping does, setting the time does not.
    bool PassedStart() const { return _passedStart; }
    bool PassedEnd() const { return _passedEnd; }

private:
    friend class TimelineGraph;

    Ref<TimelineClip> _clip;
    double _time = 0;
    float _weight = 0;
    bool _inside = false, _playing = false, _passedStart = false, _passedEnd = false;
};

/// Turns the clips of one track into an effect on what the track is bound to. As it stands it does nothing.
class TrackMixer : public Playable {
public:
    /// One for each clip, in the track's order.
    int InputCount() const { return static_cast<int>(_inputs.size()); }
    ClipPlayable& Input(int index) const { return *_inputs.at(index); }

    /// Null when the track is unbound or its object is gone. Throws when the object is no `T` and has none.
    template <class T>
    T* Binding() const {
        return dynamic_cast<T*>(NarrowBinding(Wanted::Of<T>()));
    }

protected:
    /// Each evaluation, after the track's `Prepare` calls.
    virtual void Process(const TimelineFrame&) {}

private:
    friend class TimelineGraph;

    Object* NarrowBinding(const Wanted& wanted) const;

    std::vector<std::unique_ptr<ClipPlayable>> _inputs;
    Ref<Object> _binding;
    bool _steersTime = false;
};

} // namespace Engine
