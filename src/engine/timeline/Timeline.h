#pragma once

#include "engine/timeline/Playable.h"

namespace Engine {

/// Times this close together count as the same, so that rounding opens no gap between clips that touch.
inline constexpr double TimelineTolerance = 1e-5;

/// A stretch of a track. A derived type adds what happens during it. Times are in seconds.
class TimelineClip : public Asset {
public:
    static void Describe(Type<TimelineClip>& type);

    virtual std::unique_ptr<ClipPlayable> CreatePlayable() { return std::make_unique<ClipPlayable>(); }
    /// Without blending, its weight is 1 from start to end, whatever its eases and neighbours.
    virtual bool CanBlend() const { return false; }
    /// The length of what it plays, which gives the duration when content leaves that out.
    virtual double ContentLength() const { return 0; }

    double End() const { return start + duration; }
    /// Its start is inside, its end is not.
    bool Contains(double time) const;
    double LocalTime(double time) const { return clipIn + (time - start) * speed; }
    float WeightAt(double time) const;

    double start = 0, duration = 0;
    double clipIn = 0, speed = 1;
    double easeIn = 0, easeOut = 0;
    double blendIn = 0, blendOut = 0; // its overlaps with its neighbours; the track works them out

protected:
    /// An override must call this.
    void OnValidate() override;
};

/// A row of clips, and the object that they act on.
class TimelineTrack : public Asset {
public:
    static void Describe(Type<TimelineTrack>& type);

    virtual std::unique_ptr<TrackMixer> CreateMixer() = 0;
    /// Whether its mixer may set the director's time. Such a track is evaluated ahead of the others, and at the very
    /// start of each of its clips, so that the others see nothing of what it jumps over.
    virtual bool SteersTime() const { return false; }

    void UpdateBlends();

    Ref<Object> binding;
    std::vector<Ref<TimelineClip>> clips;

protected:
    virtual bool Takes(const TimelineClip& clip) const = 0;
    /// An override must call this.
    void OnValidate() override;
};

/// A track on which any other kind of clip than `Clip` is a mistake in the content.
template <class Clip>
class TrackOf : public TimelineTrack {
protected:
    bool Takes(const TimelineClip& clip) const override { return dynamic_cast<const Clip*>(&clip) != nullptr; }
};

/// A cut-scene. A `TimelineDirector` plays it.
class Timeline final : public Asset {
public:
    static void Describe(Type<Timeline>& type);

    /// As authored, or else the end of the last clip.
    double Duration() const;

    double frameRate = 60;
    std::vector<Ref<TimelineTrack>> tracks;

private:
    void OnValidate() override;

    std::optional<double> _duration;
};

} // namespace Engine
