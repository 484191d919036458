/*
 * Keeps the clock of one playing: it places the time within the animation, tells how far the
 * fading in has come, and passes expiry on to the entries it owns.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrackEntry::TrackEntry(const Animation* animation, bool loops, float mix)
    : loop(loops), mixDuration(mix), _animation(animation) {}

const std::string& TrackEntry::AnimationName() const {
    return _animation ? _animation->Name() : Name();
}

void TrackEntry::SetTime(float seconds) {
    if (Duration() <= 0)
        return;
    seconds = std::max(seconds, 0.f);
    // For a duration of 2, a time of 5 becomes 1 when looping and 2 otherwise.
    _time = loop ? std::fmod(seconds, Duration()) : std::min(seconds, Duration());
    // Moving back from the end clears the flag; moving to the end does not set it.
    _ended = _ended && _time == Duration();
    const auto& events = _animation->Events();
    // An event exactly at the new time is still to come.
    _nextEvent = static_cast<std::size_t>(std::ranges::lower_bound(events, _time, {}, &Animation::Moment::time) -
                                          events.begin());
}

// A mix of no length counts as complete, which also avoids dividing by zero.
float TrackEntry::MixRatio() const {
    return mixDuration > 0 ? Clamp01(_mixTime / mixDuration) : 1;
}

void TrackEntry::Expire() {
    Object::Expire();
    // `_mixingTo` is left out, because the entry does not own it.
    for (TrackEntry* held : {_from.get(), _next.get()})
        if (held)
            held->Expire();
}

} // namespace Engine
