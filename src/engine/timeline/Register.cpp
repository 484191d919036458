/*
 * Makes the timeline types known to the runtime, and ties directors and animation mixers to its
 * simulation phase and to the unloading of scenes.
 */
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/AnimationMixer.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/PlainTracks.h"
#include "engine/timeline/TimelineDirector.h"

namespace Engine {

void RegisterTimeline(Runtime& runtime) {
    Types& types = runtime.GetTypes();
    types.Add<Timeline>().Add<TimelineDirector>().Add<AnimationClip>();
    types.Add<ActivationTrack>().Add<ActivationClip>().Add<AnimationTrack>().Add<AnimationTrackClip>();
    types.Add<CallTrack>().Add<CallClip>().Add<AudioTrack>().Add<AudioTrackClip>();

    Service<Scenes>().Unloading.Add(nullptr, TimelineDirector::StopThoseBinding);
    runtime.AddStep(Phase::Simulate, TimelineDirector::StepAll);
    // This serves mixers on which `Play` was called; an animation track evaluates its own mixer
    // itself.
    runtime.AddStep(Phase::Simulate, AnimationMixer::StepAll);
}

} // namespace Engine
