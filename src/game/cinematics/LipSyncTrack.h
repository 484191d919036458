#pragma once

#include "engine/timeline/Timeline.h"
#include "game/cinematics/LipSyncMoodLibrary.h"

namespace Quorvel {

class LipSyncClip final : public Engine::TimelineClip {
public:
    static void Describe(Engine::Type<LipSyncClip>& type);

    std::unique_ptr<Engine::ClipPlayable> CreatePlayable() override;

    bool OverrideMood = false;
    std::string Mood;
    Engine::Ref<LipSyncMoodLibrary> Library; // the track's; not used in play
};

/// Enables the `SkeletonLipSync` that it is bound to during its clips, in their mood or else its own.
class LipSyncTrack final : public Engine::TrackOf<LipSyncClip> {
public:
    static void Describe(Engine::Type<LipSyncTrack>& type);

    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;

    Engine::Ref<LipSyncMoodLibrary> Library;
    std::string Mood;
};

} // namespace Quorvel
