#pragma once

#include "engine/timeline/Timeline.h"

namespace Quorvel {

struct SkeletonFlipBehaviour {
    static void Describe(Engine::Type<SkeletonFlipBehaviour>& type);

    bool flipX = false, flipY = false; // after facing `FlipTo`
    bool KeepFlipAtClipEnd = false;
};

class SkeletonFlipClip final : public Engine::TimelineClip {
public:
    static void Describe(Engine::Type<SkeletonFlipClip>& type);

    SkeletonFlipBehaviour Template;
    Engine::Ref<Engine::Transform> FlipTo; // something to face
};

/// Turns the skeleton that it is bound to for the length of each clip.
class SkeletonFlipTrack final : public Engine::TrackOf<SkeletonFlipClip> {
public:
    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;
};

} // namespace Quorvel
