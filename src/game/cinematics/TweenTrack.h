#pragma once

#include "engine/core/Curve.h"
#include "engine/timeline/Timeline.h"

namespace Quorvel {

/// Moves or turns the bound transform from one location to another.
class TweenClip final : public Engine::TimelineClip {
public:
    static void Describe(Engine::Type<TweenClip>& type);

    std::unique_ptr<Engine::ClipPlayable> CreatePlayable() override;
    bool CanBlend() const override { return true; }

    Engine::Ref<Engine::Transform> startLocation, endLocation;
    bool shouldTweenPosition = false, shouldTweenRotation = false;
    std::optional<Engine::Curve> curve; // progress over the clip, both from 0 to 1; straight when left out
};

class TweenTrack final : public Engine::TrackOf<TweenClip> {
public:
    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;
};

} // namespace Quorvel
