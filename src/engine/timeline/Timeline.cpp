/*
 * Checks authored timelines and works out when a clip applies and how strongly. `UpdateBlends`
 * turns the overlaps of a track's clips into blend lengths, and `WeightAt` reads them, so it has
 * to run again after clips move. Validation keeps out null clips and tracks, which the loops here
 * rely on.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>

namespace Engine {

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("clipIn", &TimelineClip::clipIn)
        .Field("speed", &TimelineClip::speed)
        .Field("easeIn", &TimelineClip::easeIn)
        .Field("easeOut", &TimelineClip::easeOut)
        .Property("name", &TimelineClip::Name);
}

void TimelineClip::OnValidate() {
    // Written as a negation so that a NaN speed is refused too; the division below needs a speed
    // above 0.
    if (start < 0 || duration < 0 || !(speed > 0))
        throw Error("a clip's start and duration cannot be negative, and its speed must be above 0");
    // Content of 10 seconds with a clip-in of 2 and a speed of 2 lasts 4. A clip-in past the
    // content's end gives 0.
    if (duration == 0)
        duration = std::max(ContentLength() - clipIn, 0.0) / speed;
}

bool TimelineClip::Contains(double time) const {
    // Both edges shift by the same tolerance, so of two clips that touch at 2, only the later one
    // contains 1.999995.
    return time + TimelineTolerance >= start && time + TimelineTolerance < End();
}

float TimelineClip::WeightAt(double time) const {
    if (!Contains(time))
        return 0;
    if (!CanBlend())
        return 1;
    // An overlap takes the place of the authored ease. A clip from 0 to 4 with an ease-in of 1 and
    // an overlap of 2 at its end has, at time 3, the weight 1 * 0.5.
    const auto ramp = [](double distance, double blend, double ease) {
        const double length = blend > 0 ? blend : ease;
        return length > 0 ? Clamp01(static_cast<float>(distance / length)) : 1;
    };
    return ramp(time - start, blendIn, easeIn) * ramp(End() - time, blendOut, easeOut);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("binding", &TimelineTrack::binding).Field("clips", &TimelineTrack::clips);
}

void TimelineTrack::OnValidate() {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (!clips[i] || !Takes(*clips[i]))
            throw Error("clips[{}] is not of the kind that this track plays", i);
}

void TimelineTrack::UpdateBlends() {
    // The maxima below only grow, so without this reset an overlap that is gone would linger.
    for (const auto& clip : clips)
        clip->blendIn = clip->blendOut = 0;
    for (const auto& earlier : clips) {
        for (const auto& later : clips) {
            const double overlap = earlier->End() - later->start;
            // Only a clip that starts first and ends no later than the other blends into it: 0 to
            // 3 and 2 to 5 share a blend of 1, while a clip lying inside a longer one gets none.
            if (earlier->start >= later->start || earlier->End() > later->End() || overlap < TimelineTolerance)
                continue;
            earlier->blendOut = std::max(earlier->blendOut, overlap);
            later->blendIn = std::max(later->blendIn, overlap);
        }
    }
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("duration", &Timeline::_duration)
        .Field("frameRate", &Timeline::frameRate)
        .Field("tracks", &Timeline::tracks);
}

void Timeline::OnValidate() {
    if (_duration.value_or(0) < 0 || !(frameRate > 0))
        throw Error("a timeline's duration cannot be negative, and its frame rate must be above 0");
    std::erase(tracks, nullptr);
}

double Timeline::Duration() const {
    if (_duration)
        return *_duration;
    double end = 0;
    for (const auto& track : tracks)
        for (const auto& clip : track->clips)
            end = std::max(end, clip->End());
    return end;
}

} // namespace Engine
