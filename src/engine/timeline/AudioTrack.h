#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/timeline/Timeline.h"

namespace Engine {

/// A sound on a timeline. Its weight is its volume; `clip` may be changed while it plays.
class AudioTrackClip : public TimelineClip {
public:
    static void Describe(Type<AudioTrackClip>& type);

    bool CanBlend() const override { return true; }
    double ContentLength() const override { return clip ? clip->Length() : 0; }

    Ref<AudioClip> clip;
    bool loop = false;
    float volume = 1;
};

/// Plays its clips through the source that it is bound to, or else straight into `output`.
class AudioTrack : public TrackOf<AudioTrackClip> {
public:
    static void Describe(Type<AudioTrack>& type);

    std::unique_ptr<TrackMixer> CreateMixer() override;

    Ref<AudioBus> output;
};

} // namespace Engine
