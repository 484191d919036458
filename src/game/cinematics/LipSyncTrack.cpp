/*
 * Switches a SkeletonLipSync on for the length of a clip and tells it which mood to use. The
 * track's mood is copied into the mixer and the clip's settings into its playable when these are
 * created, and StartClip chooses between the two. Ending a clip and stopping the director both
 * lead to EndClip.
 */
#include "game/cinematics/LipSyncTrack.h"

#include "game/cinematics/SkeletonLipSync.h"
#include "game/cinematics/TimelineMixerBase.h"

namespace Quorvel {

using namespace Engine;

namespace {

struct LipSyncBehaviour final : ClipPlayable {
    bool OverrideMood = false;
    std::string Mood;
};

class LipSyncMixer final : public TimelineMixerBase<SkeletonLipSync, LipSyncBehaviour> {
public:
    std::string Mood;

private:
    void StartClip() override {
        _binding->SetEnabled(true);
        // OverrideMood alone decides: a clip that sets it with an empty Mood passes on the empty
        // name, not the track's mood.
        _binding->Mood = _currentBehaviour->OverrideMood ? _currentBehaviour->Mood : Mood;
    }
    void ReadClip() override {}
    void EndClip() override {
        if (_binding)
            _binding->SetEnabled(false);
    }
    void Director_stopped(TimelineDirector&) override { EndClip(); }
};

} // namespace

void LipSyncClip::Describe(Type<LipSyncClip>& type) {
    type.Base<TimelineClip>()
        .Field("OverrideMood", &LipSyncClip::OverrideMood)
        .Field("Mood", &LipSyncClip::Mood)
        .Field("Library", &LipSyncClip::Library);
}

std::unique_ptr<ClipPlayable> LipSyncClip::CreatePlayable() {
    auto behaviour = std::make_unique<LipSyncBehaviour>();
    behaviour->OverrideMood = OverrideMood;
    behaviour->Mood = Mood;
    return behaviour;
}

void LipSyncTrack::Describe(Type<LipSyncTrack>& type) {
    type.Base<TimelineTrack>().Field("Library", &LipSyncTrack::Library).Field("Mood", &LipSyncTrack::Mood);
}

std::unique_ptr<TrackMixer> LipSyncTrack::CreateMixer() {
    // The track's library replaces whatever a clip held before.
    for (const auto& clip : clips)
        clip.As<LipSyncClip>()->Library = Library;
    auto mixer = std::make_unique<LipSyncMixer>();
    mixer->Mood = Mood;
    return mixer;
}

} // namespace Quorvel
