/*
 * Serves the named looks of speech bubbles from one shared library, which is either the first to
 * load or the one that the first request fetches as a resource, and finds a look by searching the
 * list in order.
 */
#include "game/cinematics/SpeechBubbleMoodLibrary.h"

#include "engine/scene/Content.h"

namespace Quorvel {

void SpeechBubbleMoodLibrary::SpeechBubbleMood::Describe(Engine::Type<SpeechBubbleMood>& type) {
    type.Field("Name", &SpeechBubbleMood::Name)
        .Field("BubbleSprite", &SpeechBubbleMood::BubbleSprite)
        .Field("StraightQueueSprite", &SpeechBubbleMood::StraightQueueSprite)
        .Field("TiltedQueueSprite", &SpeechBubbleMood::TiltedQueueSprite);
}

void SpeechBubbleMoodLibrary::Describe(Engine::Type<SpeechBubbleMoodLibrary>& type) {
    type.Field("Moods", &SpeechBubbleMoodLibrary::Moods)
        .Property("GetMoodNames", &SpeechBubbleMoodLibrary::GetMoodNames);
}

Engine::Ref<SpeechBubbleMoodLibrary> SpeechBubbleMoodLibrary::Instance() {
    auto& _instance = Engine::Single<SpeechBubbleMoodLibrary>();
    if (!_instance)
        _instance = Engine::Service<Engine::Content>().Resource<SpeechBubbleMoodLibrary>("Speech Bubble Mood Library");
    return _instance;
}

void SpeechBubbleMoodLibrary::OnLoad() {
    // A library that loads later leaves the shared one in place.
    if (auto& _instance = Engine::Single<SpeechBubbleMoodLibrary>(); !_instance)
        _instance = this;
}

// Names are compared exactly, and of two moods with the same name the earlier one is found. The
// pointer leads into `Moods`, so it holds only until that list changes.
const SpeechBubbleMoodLibrary::SpeechBubbleMood* SpeechBubbleMoodLibrary::GetMood(std::string_view name) const {
    for (const SpeechBubbleMood& mood : Moods)
        if (mood.Name == name)
            return &mood;
    return nullptr;
}

std::vector<std::string> SpeechBubbleMoodLibrary::GetMoodNames() const {
    std::vector<std::string> names;
    names.reserve(Moods.size());
    for (const SpeechBubbleMood& mood : Moods)
        names.push_back(mood.Name);
    return names;
}

} // namespace Quorvel
