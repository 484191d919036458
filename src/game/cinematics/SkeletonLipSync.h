#pragma once

#include "engine/audio/LipSyncAnalyser.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/cinematics/LipSyncMoodLibrary.h"

namespace Quorvel {

/// While enabled, turns an analyser's reports into a mouth: the most frequent phoneme of the last `minDuration`
/// seconds, held for at least as long.
class SkeletonLipSync final : public Engine::Component {
public:
    static void Describe(Engine::Type<SkeletonLipSync>& type);

    /// Expected once a frame.
    void OnLipSyncUpdate(const Engine::LipSyncReport& report);
    void UpdateVolume();

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    int mouthLayer = 0;
    float minVolume = -2.5f; // log10 of the raw volume
    float minDuration = 0.1f;
    Engine::Ref<LipSyncMoodLibrary> MoodLibrary;
    std::string Mood;

private:
    void OnValidate() override;
    void OnDisable() override;
    void SmoothPhoneme();
    void ApplyAnimation();

    Engine::LipSyncReport _info;
    std::string _currentPhoneme; // empty while quiet
    float _volume = 0;
    std::vector<std::string> _phonemeHistory;
    Engine::OrderedMap<int> _phonemeCountTable;
    float _keepTimer = 0;
};

} // namespace Quorvel
