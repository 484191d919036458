/*
 * Answers a playable's questions about its clip, its director and the object that its track is
 * bound to.
 */
#include "engine/timeline/Playable.h"

#include "engine/timeline/TimelineDirector.h"

namespace Engine {

TimelineDirector& Playable::Director() const {
    return *_director;
}

TimelineClip& ClipPlayable::Clip() const {
    return *_clip;
}

double ClipPlayable::Duration() const {
    // A position in local time, not a length: a clip-in of 1, a duration of 4 and a speed of 2
    // give 9.
    return _clip->LocalTime(_clip->End());
}

double ClipPlayable::Speed() const {
    return _clip->speed;
}

Object* TrackMixer::NarrowBinding(const Wanted& wanted) const {
    Object* bound = _binding.Get();
    Object* narrowed = bound ? bound->Narrow(wanted) : nullptr;
    if (bound && !narrowed)
        throw Error("the track is bound to \"{}\", which is no {} and has none", bound->Name(), BareName(*wanted.type));
    return narrowed;
}

} // namespace Engine
