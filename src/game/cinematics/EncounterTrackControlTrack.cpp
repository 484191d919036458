/*
 * Lets a cut-scene leave out a clip depending on encounter flags. The track makes the mixer and
 * the clip makes the behaviour; when a clip starts, the mixer asks its behaviour whether the flags
 * match and otherwise moves the director ahead.
 */
#include "game/cinematics/EncounterTrackControlTrack.h"

#include "game/cinematics/TimelineMixerBase.h"
#include "game/graphs/EncounterContainer.h"

#include <algorithm>

namespace Quorvel {

namespace {

class EncounterTrackControlBehaviour final : public Engine::ClipPlayable {
public:
    bool ShouldPass() const {
        const auto& span = static_cast<const EncounterTrackControlClip&>(Clip());
        // An empty list passes, so a clip without conditions is played.
        return std::ranges::all_of(span.EncounterInfo, [&](const EncounterInfo& flag) {
            return span.Encounter->IsRaised(flag.Name) == flag.Raised;
        });
    }
};

class EncounterTrackControlMixer final : public TimelineMixerBase<Engine::Object, EncounterTrackControlBehaviour> {
    void StartClip() override {
        // The jump is counted from the director's present time: at 10 seconds, a clip of 4 leads
        // to 14. Flags are checked at the start alone, so a later change does not cut a running
        // clip short.
        if (!_currentBehaviour->ShouldPass())
            _director->SetTime(_director->Time() + _currentBehaviour->Clip().duration);
    }
    void ReadClip() override {}
    void EndClip() override {}
};

} // namespace

void EncounterInfo::Describe(Engine::Type<EncounterInfo>& type) {
    type.Field("Name", &EncounterInfo::Name).Field("Raised", &EncounterInfo::Raised);
}

void EncounterTrackControlClip::Describe(Engine::Type<EncounterTrackControlClip>& type) {
    type.Base<TimelineClip>()
        .Field("Encounter", &EncounterTrackControlClip::Encounter)
        .Field("EncounterInfo", &EncounterTrackControlClip::EncounterInfo);
}

std::unique_ptr<Engine::ClipPlayable> EncounterTrackControlClip::CreatePlayable() {
    return std::make_unique<EncounterTrackControlBehaviour>();
}

std::unique_ptr<Engine::TrackMixer> EncounterTrackControlTrack::CreateMixer() {
    return std::make_unique<EncounterTrackControlMixer>();
}

} // namespace Quorvel
