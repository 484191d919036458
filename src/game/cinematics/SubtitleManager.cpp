/*
 * Lends out speech bubbles and takes them back, so that one is spawned only when no idle one is
 * left. A bubble moves from the passive list to the active one in `GrabBubble` and back in
 * `Release`, and is switched on and off on the way. When subtitles are switched off, both lists
 * are emptied and their bubbles destroyed, so a borrower has to check its reference before it uses
 * the bubble again.
 */
#include "game/cinematics/SubtitleManager.h"

#include "engine/scene/Scenes.h"
#include "game/cinematics/SpeechBubble.h"
#include "game/core/Blackboard.h"

namespace Quorvel {

void SubtitleManager::Describe(Engine::Type<SubtitleManager>& type) {
    type.Field("_bubbleTemplate", &SubtitleManager::_bubbleTemplate)
        .Field("Canvas", &SubtitleManager::Canvas)
        .Property(
            "ShowSubtitles", [](SubtitleManager&) { return Blackboard::Instance().ShowSubtitles(); },
            [](SubtitleManager&, bool show) { Blackboard::Instance().SetShowSubtitles(show); })
        .Property(
            "AllowPauseInTimeline", [](SubtitleManager&) { return Blackboard::Instance().AllowPauseInTimeline; },
            [](SubtitleManager&, bool allow) { Blackboard::Instance().AllowPauseInTimeline = allow; })
        .Property("_activeBubbles", &SubtitleManager::_activeBubbles)
        .Property("_passiveBubbles", &SubtitleManager::_passiveBubbles)
        .Operation("GrabBubble", &SubtitleManager::GrabBubble)
        .Operation("PurgePools", &SubtitleManager::PurgePools);
}

Engine::Ref<SubtitleManager> SubtitleManager::Instance() {
    auto& _instance = Engine::Single<SubtitleManager>();
    if (!_instance)
        _instance = Engine::FindFirst<SubtitleManager>();
    return _instance;
}

void SubtitleManager::OnCreate() {
    if (auto& _instance = Engine::Single<SubtitleManager>(); !_instance)
        _instance = this;
    Blackboard::Instance().SubtitlesSwitchedOff.Add(this, &SubtitleManager::PurgePools);
}

SpeechBubble& SubtitleManager::GrabBubble() {
    // Empty references go first, because the last entry is dereferenced below.
    std::erase(_passiveBubbles, Engine::Ref<SpeechBubble>());
    if (_passiveBubbles.empty())
        _passiveBubbles.emplace_back(Engine::Spawn(*_bubbleTemplate, &Canvas->Owner()).Find<SpeechBubble>());
    SpeechBubble& bubble = *_passiveBubbles.back();
    _passiveBubbles.pop_back();
    bubble.Pool = this;
    bubble.Owner().SetActive(true);
    _activeBubbles.insert(_activeBubbles.begin(), bubble);
    return bubble;
}

// A bubble that is not on the active list is only switched off, so a second release cannot list it
// twice.
void SubtitleManager::Release(SpeechBubble& bubble) {
    bubble.Owner().SetActive(false);
    if (std::erase(_activeBubbles, Engine::Ref(bubble)) > 0) // a purged one is not taken back
        _passiveBubbles.emplace_back(bubble);
}

void SubtitleManager::PurgePools() {
    // Each list is emptied before its bubbles are destroyed, so a `Release` set off by that finds
    // no entry and puts nothing back.
    for (auto* pool : {&_activeBubbles, &_passiveBubbles})
        for (const Engine::Ref<SpeechBubble>& bubble : std::exchange(*pool, {}))
            if (bubble)
                Engine::Destroy(bubble->Owner());
}

} // namespace Quorvel
