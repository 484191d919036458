#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

#include <deque>

namespace Engine {

/// What one skeleton is playing, on numbered tracks. A higher track overrides the lower ones where it has keys.
/// Handlers may change any track. An unknown animation or a track out of range throws.
class AnimationState {
public:
    static constexpr int TrackCount = 16;

    void SetData(Ref<SkeletonData> data) { _data = data; }
    float DefaultMix() const { return _data->DefaultMix(); }

    /// Null when the track is idle.
    TrackEntry* Current(int track) const;

    /// Fades from what is playing, and drops what was queued.
    TrackEntry& Play(int track, std::string_view animation, bool loop);
    /// Begins when the last one on the track ends, or finishes its loop; on an idle track at once.
    TrackEntry& Queue(int track, std::string_view animation, bool loop);
    /// Fades the track out. Unless something is queued after it, the track is then idle.
    TrackEntry& PlayEmpty(int track, float mixDuration);
    /// At once, and without a notification.
    void Clear(int track);

    void Advance(float seconds);
    /// Sets the whole pose.
    void Apply(Pose& pose);

    /// An entry that a newer one has just replaced on its track.
    Event<TrackEntry&> Interrupted;
    /// An animation's event, by name, and the entry that reached it.
    Event<TrackEntry&, const std::string&> EventReached;

private:
    using Track = std::unique_ptr<TrackEntry>;

    static std::size_t Index(int track);
    TrackEntry& Start(int track, Track entry);
    void Replace(Track& track, Track entry);
    void AdvanceTrack(Track& track, float seconds);
    /// Whether it came to the end of its animation.
    bool AdvanceEntry(TrackEntry& entry, float seconds);
    void RaiseEvents(TrackEntry& entry);
    void ApplyEntry(const TrackEntry& entry, Pose& pose, std::size_t depth);

    Ref<SkeletonData> _data;
    std::array<Track, TrackCount> _tracks;
    std::deque<Pose> _fading; // working room, one for each depth of fade
};

} // namespace Engine
