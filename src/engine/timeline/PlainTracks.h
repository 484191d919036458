#pragma once

#include "engine/timeline/AnimationClip.h"
#include "engine/timeline/Timeline.h"

// The tracks that stage a scene. A skip leaves each as playing to the end would.
namespace Engine {

class ActivationClip final : public TimelineClip {};

/// Its object is active during its clips, and only then. A clip that lasts to the timeline's end leaves it active.
class ActivationTrack final : public TrackOf<ActivationClip> {
public:
    std::unique_ptr<TrackMixer> CreateMixer() override;
};

class AnimationTrackClip final : public TimelineClip {
public:
    static void Describe(Type<AnimationTrackClip>& type);

    bool CanBlend() const override { return true; }
    double ContentLength() const override { return animation ? animation->Length() : 0; }

    Ref<AnimationClip> animation;
    bool loop = false;
};

/// Animates its object. After a clip the last pose stays, unless the clip eases out.
class AnimationTrack final : public TrackOf<AnimationTrackClip> {
public:
    std::unique_ptr<TrackMixer> CreateMixer() override;
};

class CallClip final : public TimelineClip {
public:
    static void Describe(Type<CallClip>& type);

    EditorEvent<> calls;
    bool skippable = false; // a skip leaves it out: for sounds and other passing effects
};

/// Makes each clip's calls when time runs over its start.
class CallTrack final : public TrackOf<CallClip> {
public:
    std::unique_ptr<TrackMixer> CreateMixer() override;
};

} // namespace Engine
