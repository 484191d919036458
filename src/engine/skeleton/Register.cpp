/*
 * Registers the skeleton types and adds the step that animates them each frame, on scaled or
 * unscaled time as each skeleton asks.
 */
#include "engine/core/Roster.h"
#include "engine/scene/Runtime.h"
#include "engine/skeleton/SkeletonPartsRenderer.h"

namespace Engine {

void RegisterSkeleton(Runtime& runtime) {
    runtime.GetTypes().Add<SkeletonData>().Add<SkeletonAnimation>().Add<SkeletonPartsRenderer>();
    runtime.AddStep(Phase::Animate, [] {
        Service<Roster<SkeletonAnimation>>().ForEach([](SkeletonAnimation& skeleton) {
            const float seconds = skeleton.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
            Guarded(&skeleton, [&] { skeleton.Advance(seconds * skeleton.timeScale); });
        });
        // A second pass, so that no part is refreshed before the skeletons have advanced.
        Service<Roster<SkeletonPartsRenderer>>().ForEach(
            [](SkeletonPartsRenderer& part) { Guarded(&part, [&] { part.Refresh(); }); });
    });
}

} // namespace Engine
