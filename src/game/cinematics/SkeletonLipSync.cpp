/*
 * Chooses a looping mouth animation from the phonemes and volumes that an analyser reports. Each
 * report passes through UpdateVolume, SmoothPhoneme and ApplyAnimation in that order, because
 * smoothing needs the new volume and the animation needs the smoothed phoneme. The history is
 * counted in reports, so its length in seconds is right only with one report per frame.
 */
#include "game/cinematics/SkeletonLipSync.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

using namespace Engine;

void SkeletonLipSync::Describe(Type<SkeletonLipSync>& type) {
    type.Field("skeleton", &SkeletonLipSync::skeleton)
        .Field("mouthLayer", &SkeletonLipSync::mouthLayer)
        .Field("minVolume", &SkeletonLipSync::minVolume)
        .Field("minDuration", &SkeletonLipSync::minDuration)
        .Field("MoodLibrary", &SkeletonLipSync::MoodLibrary)
        .Field("Mood", &SkeletonLipSync::Mood)
        .Property("_currentPhoneme", &SkeletonLipSync::_currentPhoneme)
        .Operation("OnLipSyncUpdate",
                   [](SkeletonLipSync& self, Ref<LipSyncAnalyser> from) { self.OnLipSyncUpdate(from->Report()); })
        .Operation("UpdateVolume", &SkeletonLipSync::UpdateVolume);
}

void SkeletonLipSync::OnValidate() {
    if (!skeleton)
        skeleton = Owner().Find<SkeletonAnimation>();
}

void SkeletonLipSync::OnDisable() {
    // Empties the layer so that the last mouth shape does not stay on the face.
    if (skeleton)
        skeleton->State().Clear(mouthLayer);
}

void SkeletonLipSync::OnLipSyncUpdate(const LipSyncReport& report) {
    if (!IsEnabled())
        return;
    _info = report;
    UpdateVolume();
    SmoothPhoneme();
    ApplyAnimation();
}

void SkeletonLipSync::UpdateVolume() {
    // The logarithm of zero is minus infinity, so a raw volume of zero keeps the last value. With
    // the default limit of -2.5, a raw volume of 0.01 gives -2 and is heard, while 0.001 gives -3
    // and counts as quiet.
    if (_info.rawVolume > 0)
        _volume = std::log10(_info.rawVolume);
}

void SkeletonLipSync::SmoothPhoneme() {
    const float frameTime = Time::Delta();
    // Quiet frames enter as empty strings and so vote for the closed mouth.
    _phonemeHistory.push_back(_volume > minVolume ? _info.phoneme : std::string());
    // A minDuration of 0.1 at 0.016 seconds a frame gives 6 frames, and slow frames still give 1.
    // When no time passes the window is 0, which avoids the division and empties the history.
    const float window = frameTime > 0 ? std::trunc(std::max(minDuration / frameTime, 1.f)) : 0;
    while (static_cast<float>(_phonemeHistory.size()) > window)
        _phonemeHistory.erase(_phonemeHistory.begin());

    _phonemeCountTable.clear();
    for (const std::string& phoneme : _phonemeHistory) {
        const auto entry = std::ranges::find(_phonemeCountTable, phoneme, &std::pair<std::string, int>::first);
        if (entry == _phonemeCountTable.end())
            _phonemeCountTable.emplace_back(phoneme, 1);
        else
            ++entry->second;
    }

    _keepTimer += frameTime;
    // A spoken phoneme is held for minDuration, but a quiet mouth may open at once.
    if (_keepTimer < minDuration && !_currentPhoneme.empty())
        return;
    // On a tie the first entry wins, which is the phoneme that appears earliest in the history.
    const auto most = std::ranges::max_element(_phonemeCountTable, {}, &std::pair<std::string, int>::second);
    const std::string_view best = most == _phonemeCountTable.end() ? std::string_view() : most->first;
    if (best != _currentPhoneme) {
        _keepTimer = 0;
        _currentPhoneme = best;
    }
}

void SkeletonLipSync::ApplyAnimation() {
    if (!skeleton)
        return;
    // Looked up for each report, so a mood set by a timeline clip shows at the next one. An
    // unknown name throws.
    const auto& mood = MoodLibrary->GetMood(Mood);
    const auto pair =
        std::ranges::find(mood.Animations, _currentPhoneme, &LipSyncMoodLibrary::SkeletonAnimInfo::phoneme);
    const bool isDefault = _currentPhoneme.empty() || pair == mood.Animations.end();
    const std::string& name = isDefault ? mood.defaultAnimation : pair->animation;
    const TrackEntry* current = skeleton->State().Current(mouthLayer);
    // Play is called only on a change; otherwise the loop would start again with every report.
    if (!current || current->AnimationName() != name)
        skeleton->State().Play(mouthLayer, name, true);
}

} // namespace Quorvel
