#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace Quorvel {

/// Named sets of mouth animations.
class LipSyncMoodLibrary final : public Engine::Asset {
public:
    struct SkeletonAnimInfo {
        static void Describe(Engine::Type<SkeletonAnimInfo>& type);

        std::string phoneme, animation;
    };

    struct LipSyncMood {
        static void Describe(Engine::Type<LipSyncMood>& type);

        std::string Name;
        std::string defaultAnimation; // the quiet mouth, and that of phonemes without a pair
        std::vector<SkeletonAnimInfo> Animations;
    };

    static void Describe(Engine::Type<LipSyncMoodLibrary>& type);

    /// Throws when there is none of that name.
    const LipSyncMood& GetMood(const std::string& moodName) const;
    std::vector<std::string> GetNames() const;

private:
    Engine::Ref<Engine::SkeletonData> _skeleton;
    std::vector<LipSyncMood> _moods;
};

} // namespace Quorvel
