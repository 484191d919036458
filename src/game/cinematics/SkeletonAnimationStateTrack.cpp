/*
 * Starts skeleton animations when timeline clips begin, then leaves them to run on the skeleton's
 * own clock. Process compares each input's weight with that of the frame before: a rise from zero
 * starts the clip, and the fall of the last weight to zero ends the animation. The entry that
 * StartClip creates is remembered, and pausing, resuming and ending touch it only while it is
 * still the current one on its track. So an animation started by other code is not frozen or faded
 * out by these steps.
 */
#include "game/cinematics/SkeletonAnimationStateTrack.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/timeline/TimelineDirector.h"

#include <algorithm>

namespace Quorvel {

using Engine::TimelineFrame;
using Engine::TrackEntry;

namespace {

class SkeletonAnimationStateMixerBehaviour final : public Engine::TrackMixer {
public:
    SkeletonAnimationStateMixerBehaviour(int track, bool unscaled) : trackIndex(track), unscaledTime(unscaled) {}

private:
    void Process(const TimelineFrame&) override {
        animationStateComponent = Binding<Engine::SkeletonAnimation>();
        if (!animationStateComponent)
            return;
        // New elements are zero, so a clip that already has weight in the first frame counts as
        // starting.
        lastInputWeights.resize(InputCount());
        std::array<const Engine::ClipPlayable*, 2> startingClips{};
        bool anyClipPlaying = false;
        for (int i = 0; i < InputCount(); ++i) {
            const float weight = Input(i).Weight();
            // The exchange comes first in the condition so that the weight is recorded in any
            // case. A weight going from 0 to 0.3 starts the clip, and from 0.3 to 0.8 does not. At
            // most two clips start in one frame; a third is passed over, and since its weight is
            // now recorded it does not start in the next frame either.
            if (std::exchange(lastInputWeights[i], weight) == 0 && weight > 0 && !startingClips[1])
                startingClips[startingClips[0] ? 1 : 0] = &Input(i);
            anyClipPlaying = anyClipPlaying || weight > 0;
        }
        // The longer clip is started last and so stays current: of clips of 1 and 3 seconds that
        // start together, the 3 second one goes on playing.
        if (startingClips[1] && startingClips[0]->Duration() > startingClips[1]->Duration())
            std::swap(startingClips[0], startingClips[1]);
        for (const Engine::ClipPlayable* input : startingClips)
            if (input)
                StartClip(*input);
        // True only in the frame where the last playing clip loses its weight, so EndClips runs
        // once and not in every idle frame.
        if (std::exchange(lastAnyClipPlaying, anyClipPlaying) && !anyClipPlaying)
            EndClips();
    }

    void StartClip(const Engine::ClipPlayable& input) {
        const auto& clip = static_cast<const SkeletonAnimationStateClip&>(input.Clip());
        const SkeletonAnimationStateBehaviour& behaviour = clip.Template;
        Engine::AnimationState& state = animationStateComponent->State();
        // These three settings stay in force after the clip is over, until another clip starts,
        // because EndClips and OnPause read them later.
        pauseWithDirector = !behaviour.dontPauseWithDirector;
        endAtClipEnd = !behaviour.dontEndWithClip;
        endMixOutDuration = behaviour.endMixOutDuration;

        const float mix = behaviour.customDuration ? clip.GetCustomMixDuration() : state.DefaultMix();
        // Without a reference the track fades to empty and no entry is remembered. A reference
        // with an empty name plays nothing and leaves the current animation running, yet the
        // settings above have already changed.
        if (!behaviour.animationReference) {
            state.PlayEmpty(trackIndex, mix);
        } else if (const std::string& name = behaviour.animationReference->animation; !name.empty()) {
            animationStateComponent->unscaledTime = unscaledTime;
            if (behaviour.customDuration && mix > 0 && !state.Current(trackIndex))
                state.PlayEmpty(trackIndex, 0); // to fade in from the setup pose
            TrackEntry& entry = state.Play(trackIndex, name, behaviour.loop);
            entry.eventThreshold = behaviour.eventThreshold;
            entry.drawOrderThreshold = behaviour.drawOrderThreshold;
            entry.attachmentThreshold = behaviour.attachmentThreshold;
            // Starting in the middle of a clip lands at the matching place in the animation: at
            // speed 2 and 0.5 seconds into the clip, the entry starts at 1 second.
            entry.SetTime(static_cast<float>(input.Speed() * input.Time()));
            entry.timeScale = static_cast<float>(input.Speed());
            entry.holdPrevious = behaviour.holdPrevious;
            entry.alpha = behaviour.alpha;
            // Without a custom duration the entry keeps the mix duration that Play gave it.
            if (behaviour.customDuration)
                entry.mixDuration = mix;
            timelineStartedTrackEntry = entry;
        }
        // A step of zero does not move on the start time set above.
        animationStateComponent->Advance(0);
    }

    /// Null when the skeleton has gone on to something else.
    TrackEntry* IfCurrent(Engine::Ref<TrackEntry> entry) const {
        return animationStateComponent && animationStateComponent->State().Current(trackIndex) == entry.Get()
                   ? entry.Get()
                   : nullptr;
    }

    // Ends the remembered animation, unless something else has replaced it or the clip asked for
    // it to go on. With a clip's default settings dontEndWithClip is true, so the animation
    // outlives the clip.
    void EndClips() {
        TrackEntry* entry = IfCurrent(timelineStartedTrackEntry);
        if (!entry || !endAtClipEnd)
            return;
        // Forgetting the entry makes a second call do nothing, as when the last clip ends and the
        // graph stops afterwards.
        timelineStartedTrackEntry = nullptr;
        if (endMixOutDuration >= 0)
            animationStateComponent->State().PlayEmpty(trackIndex, endMixOutDuration);
        else
            entry->timeScale = 0;
    }

    void OnPause(const TimelineFrame&) override {
        // The order matters: a clip that ignores pausing never sets isPaused, while a pause at the
        // very end of the timeline sets it but does not freeze the entry.
        if (!pauseWithDirector || std::exchange(isPaused, true) || Director().Time() >= Director().Duration())
            return;
        // The old time scale is kept because it holds the clip's speed: an entry running at 2 must
        // resume at 2, not at 1.
        if ((pausedTrackEntry = IfCurrent(timelineStartedTrackEntry)))
            previousTimeScale = std::exchange(pausedTrackEntry->timeScale, 0.f);
    }

    void OnPlay(const TimelineFrame&) override {
        // Does nothing unless a pause came before, so the first start of the director leaves the
        // time scale alone.
        if (TrackEntry* entry = std::exchange(isPaused, false) ? IfCurrent(pausedTrackEntry) : nullptr)
            entry->timeScale = previousTimeScale;
    }

    void OnGraphStop() override {
        // When the graph stops during a pause, the entry stays on the track as it is.
        if (!isPaused)
            EndClips();
    }

    int trackIndex;
    bool unscaledTime;
    // The weights seen by the last Process that had a skeleton, by input index.
    std::vector<float> lastInputWeights;
    Engine::Ref<Engine::SkeletonAnimation> animationStateComponent;
    Engine::Ref<TrackEntry> timelineStartedTrackEntry, pausedTrackEntry;
    bool lastAnyClipPlaying = false, pauseWithDirector = true, endAtClipEnd = true, isPaused = false;
    float endMixOutDuration = 0.1f, previousTimeScale = 1;
};

} // namespace

void AnimationReference::Describe(Engine::Type<AnimationReference>& type) {
    type.Field("animation", &AnimationReference::animation)
        .Field("skeleton", &AnimationReference::skeleton)
        .Shorthand("animation");
}

void SkeletonAnimationStateBehaviour::Describe(Engine::Type<SkeletonAnimationStateBehaviour>& type) {
    using Self = SkeletonAnimationStateBehaviour;
    type.Field("animationReference", &Self::animationReference)
        .Field("loop", &Self::loop)
        .Field("customDuration", &Self::customDuration)
        .Field("useBlendDuration", &Self::useBlendDuration)
        .Field("mixDuration", &Self::mixDuration)
        .Field("holdPrevious", &Self::holdPrevious)
        .Field("dontPauseWithDirector", &Self::dontPauseWithDirector)
        .Field("dontEndWithClip", &Self::dontEndWithClip)
        .Field("endMixOutDuration", &Self::endMixOutDuration)
        .Field("attachmentThreshold", &Self::attachmentThreshold)
        .Field("eventThreshold", &Self::eventThreshold)
        .Field("drawOrderThreshold", &Self::drawOrderThreshold)
        .Field("alpha", &Self::alpha);
}

void SkeletonAnimationStateClip::Describe(Engine::Type<SkeletonAnimationStateClip>& type) {
    type.Base<TimelineClip>().Field("template", &SkeletonAnimationStateClip::Template);
}

double SkeletonAnimationStateClip::ContentLength() const {
    const auto& reference = Template.animationReference;
    // Gives 0 when the length can't be known, that is without a reference or without its skeleton.
    return reference && reference->skeleton ? reference->skeleton->GetAnimation(reference->animation).Duration() : 0;
}

float SkeletonAnimationStateClip::GetCustomMixDuration() const {
    // With a blend of 0.4 and an ease of 0.2 seconds the result is 0.4. StartClip uses it only
    // when customDuration is set.
    return Template.useBlendDuration ? static_cast<float>(std::max(blendIn, easeIn)) : Template.mixDuration;
}

void SkeletonAnimationStateTrack::Describe(Engine::Type<SkeletonAnimationStateTrack>& type) {
    type.Base<TimelineTrack>()
        .Field("trackIndex", &SkeletonAnimationStateTrack::trackIndex)
        .Field("unscaledTime", &SkeletonAnimationStateTrack::unscaledTime);
}

std::unique_ptr<Engine::TrackMixer> SkeletonAnimationStateTrack::CreateMixer() {
    return std::make_unique<SkeletonAnimationStateMixerBehaviour>(trackIndex, unscaledTime);
}

} // namespace Quorvel
