/*
 * Stores the moods that SkeletonLipSync looks up by name when it picks a mouth animation, and
 * makes their fields and the list of names known to the type system.
 */
#include "game/cinematics/LipSyncMoodLibrary.h"

namespace Quorvel {

void LipSyncMoodLibrary::SkeletonAnimInfo::Describe(Engine::Type<SkeletonAnimInfo>& type) {
    type.Field("phoneme", &SkeletonAnimInfo::phoneme).Field("animation", &SkeletonAnimInfo::animation).Positional();
}

void LipSyncMoodLibrary::LipSyncMood::Describe(Engine::Type<LipSyncMood>& type) {
    type.Field("Name", &LipSyncMood::Name)
        .Field("defaultAnimation", &LipSyncMood::defaultAnimation)
        .Field("Animations", &LipSyncMood::Animations);
}

void LipSyncMoodLibrary::Describe(Engine::Type<LipSyncMoodLibrary>& type) {
    type.Field("_skeleton", &LipSyncMoodLibrary::_skeleton)
        .Field("_moods", &LipSyncMoodLibrary::_moods)
        .Property("GetNames", &LipSyncMoodLibrary::GetNames);
}

const LipSyncMoodLibrary::LipSyncMood& LipSyncMoodLibrary::GetMood(const std::string& moodName) const {
    // Names are compared exactly and the first match wins, so of two moods with the same name the
    // later one is listed by GetNames but not returned here. The result refers into _moods and is
    // valid only while that vector is unchanged.
    for (const LipSyncMood& mood : _moods)
        if (mood.Name == moodName)
            return mood;
    throw Engine::Error("{} has no mood \"{}\"", Name(), moodName);
}

std::vector<std::string> LipSyncMoodLibrary::GetNames() const {
    std::vector<std::string> names;
    names.reserve(_moods.size());
    for (const LipSyncMood& mood : _moods)
        names.push_back(mood.Name);
    return names;
}

} // namespace Quorvel
