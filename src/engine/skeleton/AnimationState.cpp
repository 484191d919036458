/*
 * Plays animations on independent tracks and combines them into one pose. Each track owns its
 * current entry, which in turn owns the entry queued after it and the chain of entries it is still
 * fading from. `Advance` moves time, raises events and switches entries, while `Apply` only reads
 * that state to build the pose. Handlers can change tracks in the middle of an advance, so the
 * code checks again after raising events that its entry is still the current one.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Engine {

std::size_t AnimationState::Index(int track) {
    if (track < 0 || track >= TrackCount)
        throw Error("an animation track is numbered from 0 to {}, not {}", TrackCount - 1, track);
    return static_cast<std::size_t>(track);
}

TrackEntry* AnimationState::Current(int track) const {
    return _tracks[Index(track)].get();
}

TrackEntry& AnimationState::Play(int track, std::string_view animation, bool loop) {
    return Start(track, std::make_unique<TrackEntry>(&_data->GetAnimation(animation), loop, DefaultMix()));
}

TrackEntry& AnimationState::PlayEmpty(int track, float mixDuration) {
    return Start(track, std::make_unique<TrackEntry>(nullptr, false, mixDuration));
}

TrackEntry& AnimationState::Queue(int track, std::string_view animation, bool loop) {
    TrackEntry* last = Current(track);
    if (!last)
        return Play(track, animation, loop);
    while (last->_next)
        last = last->_next.get();
    last->_next = std::make_unique<TrackEntry>(&_data->GetAnimation(animation), loop, DefaultMix());
    return *last->_next;
}

void AnimationState::Clear(int track) {
    Retire(std::move(_tracks[Index(track)]));
}

TrackEntry& AnimationState::Start(int track, Track entry) {
    TrackEntry& started = *entry;
    // What was queued goes before the current entry turns into one that is fading out.
    if (TrackEntry* current = Current(track))
        Retire(std::move(current->_next));
    Replace(_tracks[Index(track)], std::move(entry));
    return started;
}

void AnimationState::Replace(Track& track, Track entry) {
    // The new entry is in its place before anything is raised, so a handler finds it as the
    // current one.
    Track old = std::exchange(track, std::move(entry));
    if (!old)
        return;
    TrackEntry& interrupted = *old;
    if (old->_advanced) {
        track->_from = std::move(old);
    } else { // never seen, so the fade is from what it would have faded from
        // Start B and then C over A before the next advance, and C fades from A. If B had no mix
        // time it would have cut A off at once, so C has nothing to fade from.
        if (old->mixDuration > 0)
            track->_from = std::move(old->_from);
        Retire(std::move(old));
    }
    if (track->_from)
        track->_from->_mixingTo = track.get();
    Interrupted.Raise(interrupted);
}

void AnimationState::Advance(float seconds) {
    for (Track& track : _tracks)
        if (track)
            AdvanceTrack(track, seconds);
}

// An entry that a handler drops is retired, and so stays in memory until the frame ends.
void AnimationState::AdvanceTrack(Track& track, float seconds) {
    TrackEntry& current = *track;
    bool completed = false;
    // From the current entry back through those it fades from, newest first.
    for (TrackEntry* entry = &current; entry; entry = entry->_from.get()) {
        // Fades run on the time passed in; `timeScale` changes only the speed of the animation
        // itself.
        entry->_mixTime += seconds;
        // A finished fade drops the whole chain behind it, which also ends this loop.
        if (entry->MixRatio() >= 1)
            Retire(std::move(entry->_from));
        // `AdvanceEntry` must stand first in the condition, or the fading entries would not be
        // advanced at all. Only the current entry counts as completed.
        completed |= AdvanceEntry(*entry, seconds * entry->timeScale) && entry == &current;
    }
    if (completed && track.get() == &current)
        Guarded(_data.Get(), [&] { current.Completed.Raise(current); });
    if (track.get() != &current)
        return;

    // An empty entry has no length, so without this it would give up the track before its fade was
    // over.
    const bool fadingOut = !current._animation && current._from;
    if (fadingOut || !(completed || current._ended || current.Duration() <= 0))
        return;
    // With nothing queued, an ended animation stays on the track and holds its last pose; only an
    // empty entry leaves the track idle.
    if (current._next)
        Replace(track, std::move(current._next));
    else if (!current._animation)
        Retire(std::move(track));
}

bool AnimationState::AdvanceEntry(TrackEntry& entry, float seconds) {
    entry._advanced = true;
    // An entry that has ended reports its end just once.
    if (entry._ended)
        return false;
    entry._time += std::max(seconds, 0.f);
    // Before the time wraps, so that events close to the end of a loop are still reached.
    RaiseEvents(entry);
    if (entry._time < entry.Duration())
        return false;
    if (entry.loop && entry.Duration() > 0) {
        // Keeps the overshoot: with a duration of 2, a time of 2.2 goes on from 0.2. Events up to
        // there are raised in the next step.
        entry._time = std::fmod(entry._time, entry.Duration());
        entry._nextEvent = 0;
    } else {
        entry._time = entry.Duration();
        entry._ended = true;
    }
    return true;
}

void AnimationState::RaiseEvents(TrackEntry& entry) {
    if (!entry._animation)
        return;
    const auto& events = entry._animation->Events();
    while (entry._nextEvent < events.size() && events[entry._nextEvent].time <= entry._time) {
        // The index moves on before the handler runs, and also past events that are muted because
        // the entry has faded too far.
        const std::string& name = events[entry._nextEvent++].name;
        if (!entry._mixingTo || entry._mixingTo->MixRatio() < entry.eventThreshold)
            Guarded(_data.Get(), [&] { EventReached.Raise(entry, name); });
    }
}

void AnimationState::Apply(Pose& pose) {
    pose = _data->SetupPose();
    for (const Track& track : _tracks)
        if (track)
            ApplyEntry(*track, pose, 0);
}

void AnimationState::ApplyEntry(const TrackEntry& entry, Pose& pose, std::size_t depth) {
    Animation::Strength strength{entry.alpha};
    // An entry that is fading out gives up its pictures and draw order once its successor's mix
    // reaches the thresholds, unless the successor holds it.
    if (const TrackEntry* successor = entry.MixingTo(); successor && !successor->holdPrevious) {
        strength.pictures = successor->MixRatio() < entry.attachmentThreshold;
        strength.order = successor->MixRatio() < entry.drawOrderThreshold;
    }
    const auto applyOwn = [&] {
        if (entry._animation)
            entry._animation->Apply(entry._time, strength, _data->SetupPose(), pose);
    };
    if (!entry._from || entry.MixRatio() >= 1)
        return applyOwn();

    // Deeper calls may add to this while `before` is in use here. A deque keeps references to its
    // elements valid when it grows at the end; a vector would not.
    if (_fading.size() == depth)
        _fading.emplace_back();
    Pose& before = _fading[depth] = pose;
    ApplyEntry(*entry._from, before, depth + 1);
    // Holding starts from the earlier result at full strength, so whatever this entry has no keys
    // for does not fade back.
    if (entry.holdPrevious)
        pose = before;
    // `BlendFrom` leaves pictures and order alone, so they are carried over here, and then this
    // entry's own keys may replace them.
    for (std::size_t i = 0; i < pose.slots.size(); ++i)
        pose.slots[i].picture = before.slots[i].picture;
    pose.order = before.order;
    applyOwn();
    pose.BlendFrom(before, entry.MixRatio());
}

} // namespace Engine
