#pragma once

#include "engine/render/Sprite.h"

namespace Quorvel {

/// The looks that a speech bubble can have, by name.
class SpeechBubbleMoodLibrary final : public Engine::Asset {
public:
    struct SpeechBubbleMood {
        static void Describe(Engine::Type<SpeechBubbleMood>& type);

        std::string Name;
        Engine::Ref<Engine::Sprite> BubbleSprite, StraightQueueSprite, TiltedQueueSprite;
    };

    static void Describe(Engine::Type<SpeechBubbleMoodLibrary>& type);
    /// The first one loaded, or else the resource "Speech Bubble Mood Library".
    static Engine::Ref<SpeechBubbleMoodLibrary> Instance();

    /// Null when there is none.
    const SpeechBubbleMood* GetMood(std::string_view name) const;
    std::vector<std::string> GetMoodNames() const;

    std::vector<SpeechBubbleMood> Moods;

private:
    void OnLoad() override;
};

} // namespace Quorvel
