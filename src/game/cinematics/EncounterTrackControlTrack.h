#pragma once

#include "engine/timeline/Timeline.h"

namespace Quorvel {

class EncounterContainer;

struct EncounterInfo {
    static void Describe(Engine::Type<EncounterInfo>& type);

    std::string Name;
    bool Raised = false;
};

/// A span of the cut-scene that is jumped over unless every listed flag is in its given state.
class EncounterTrackControlClip final : public Engine::TimelineClip {
public:
    static void Describe(Engine::Type<EncounterTrackControlClip>& type);

    std::unique_ptr<Engine::ClipPlayable> CreatePlayable() override;

    Engine::Ref<EncounterContainer> Encounter;
    std::vector<Quorvel::EncounterInfo> EncounterInfo;
};

class EncounterTrackControlTrack final : public Engine::TrackOf<EncounterTrackControlClip> {
public:
    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;
    bool SteersTime() const override { return true; }
};

} // namespace Quorvel
