/*
 * Stages a scene from the state of a track's inputs: its mixers switch an object on and off, pose
 * it, or raise a clip's calls. Activation looks at the director's time alone, while poses and
 * calls also follow the ends and starts that time ran over, which is how a skip still takes
 * effect. Those two go through such clips by start time, so that a later clip has the last word.
 */
#include "engine/timeline/PlainTracks.h"

#include "engine/timeline/AnimationMixer.h"
#include "engine/timeline/TimelineDirector.h"

#include <cmath>
#include <numeric>

namespace Engine {
namespace {

class ActivationMixer final : public TrackMixer {
    void Process(const TimelineFrame&) override {
        // `Contains` leaves out a clip's end, so the time is held short of the timeline's. With
        // both ends at 10 it is tested as 9.99998, which plus the tolerance is still below 10;
        // holding it back by one tolerance would land on 10 again.
        const double time = std::min(Director().Time(), Director().Duration() - 2 * TimelineTolerance);
        bool active = false;
        for (int i = 0; i < InputCount(); ++i)
            active |= Input(i).Clip().Contains(time);
        if (auto* object = Binding<SceneObject>(); object && object->IsActive() != active)
            object->SetActive(active);
    }
};

/// A mixer that takes its clips in the order of their starts, however they were listed.
class OrderedMixer : public TrackMixer {
protected:
    void OnCreate() override {
        _order.resize(InputCount());
        std::iota(_order.begin(), _order.end(), 0);
        // Only indices are sorted: starts of 5, 0 and 2 give the order 1, 2, 0, and equal starts
        // keep the track's order.
        std::ranges::stable_sort(_order, {}, [this](int index) { return Input(index).Clip().start; });
    }

    std::vector<int> _order;
};

class AnimationTrackMixer final : public OrderedMixer {
    void Process(const TimelineFrame&) override {
        // Connecting is tried again at each evaluation until an object is bound.
        if (!_mixer && !Connect())
            return;
        for (int i = 0; i < InputCount(); ++i) {
            const double length = ClipAt(i).ContentLength(), time = Input(i).Time();
            // A looping clip of length 2 is posed at 1 when its time is 5. A length of 0 must not
            // reach `fmod`, which would give NaN.
            _mixer->SetTime(i, ClipAt(i).loop && length > 0 ? std::fmod(time, length) : time);
            _mixer->SetWeight(i, 0);
        }
        // Each clip that just ended is evaluated alone, so that fields which no later clip sets
        // keep its last pose.
        for (const int i : _order) {
            if (!Input(i).PassedEnd())
                continue;
            // Next to no weight gives the fields back their values from before.
            const bool easesOut = ClipAt(i).easeOut > 0 && ClipAt(i).blendOut == 0;
            // A weight of exactly 0 would leave the fields as they are instead.
            _mixer->SetWeight(i, easesOut ? std::numeric_limits<float>::min() : 1);
            _mixer->Evaluate();
            _mixer->SetWeight(i, 0);
        }
        for (int i = 0; i < InputCount(); ++i)
            _mixer->SetWeight(i, Input(i).Weight());
        _mixer->Evaluate();
    }

    bool Connect() {
        auto* object = Binding<SceneObject>();
        if (!object)
            return false;
        _mixer = std::make_unique<AnimationMixer>(*object, InputCount());
        for (int i = 0; i < InputCount(); ++i)
            if (const auto& animation = ClipAt(i).animation)
                _mixer->Connect(i, *animation);
        return true;
    }

    const AnimationTrackClip& ClipAt(int index) const { return static_cast<AnimationTrackClip&>(Input(index).Clip()); }

    std::unique_ptr<AnimationMixer> _mixer;
};

class CallMixer final : public OrderedMixer {
    void Process(const TimelineFrame& frame) override {
        const Ref<Playable> running = this; // a call may stop the timeline
        for (const int i : _order) {
            // `running` is tested ahead of `Input(i)`, so once a call has ended this mixer the
            // remaining clips are passed over without a look at its inputs.
            if (!running || !Input(i).PassedStart())
                continue;
            const auto& clip = static_cast<CallClip&>(Input(i).Clip());
            if (frame.isPlayback || !clip.skippable)
                Guarded(&Input(i), [&] { clip.calls.Raise(); });
        }
    }
};

} // namespace

std::unique_ptr<TrackMixer> ActivationTrack::CreateMixer() {
    return std::make_unique<ActivationMixer>();
}

void AnimationTrackClip::Describe(Type<AnimationTrackClip>& type) {
    type.Base<TimelineClip>()
        .Field("animation", &AnimationTrackClip::animation)
        .Field("loop", &AnimationTrackClip::loop);
}

std::unique_ptr<TrackMixer> AnimationTrack::CreateMixer() {
    return std::make_unique<AnimationTrackMixer>();
}

void CallClip::Describe(Type<CallClip>& type) {
    type.Base<TimelineClip>().Field("calls", &CallClip::calls).Field("skippable", &CallClip::skippable);
}

std::unique_ptr<TrackMixer> CallTrack::CreateMixer() {
    return std::make_unique<CallMixer>();
}

} // namespace Engine
