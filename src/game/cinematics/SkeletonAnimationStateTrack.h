#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/timeline/Timeline.h"

namespace Quorvel {

/// An animation by name. With its skeleton given too, a clip can take its length from it.
struct AnimationReference {
    static void Describe(Engine::Type<AnimationReference>& type);

    std::string animation;
    Engine::Ref<Engine::SkeletonData> skeleton;
};

struct SkeletonAnimationStateBehaviour {
    static void Describe(Engine::Type<SkeletonAnimationStateBehaviour>& type);

    std::optional<AnimationReference> animationReference; // none fades the track out
    bool loop = false;
    bool customDuration = false;  // fade in over a time of its own, not the skeleton's
    bool useBlendDuration = true; // that time is the clip's blend or ease, not `mixDuration`
    float mixDuration = 0.1f;
    bool holdPrevious = false;
    bool dontPauseWithDirector = false;
    bool dontEndWithClip = true;
    float endMixOutDuration = 0.1f; // below 0, it freezes instead
    float attachmentThreshold = 0.5f, eventThreshold = 0.5f, drawOrderThreshold = 0.5f;
    float alpha = 1;
};

class SkeletonAnimationStateClip final : public Engine::TimelineClip {
public:
    static void Describe(Engine::Type<SkeletonAnimationStateClip>& type);

    bool CanBlend() const override { return true; }
    double ContentLength() const override;
    float GetCustomMixDuration() const;

    SkeletonAnimationStateBehaviour Template;
};

/// Starts animations on one track of the bound skeleton. The director's speed never reaches them, so a character
/// goes on moving while a line waits for a key.
class SkeletonAnimationStateTrack final : public Engine::TrackOf<SkeletonAnimationStateClip> {
public:
    static void Describe(Engine::Type<SkeletonAnimationStateTrack>& type);

    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;

    int trackIndex = 0;
    bool unscaledTime = false;
};

} // namespace Quorvel
