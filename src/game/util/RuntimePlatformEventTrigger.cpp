/*
 * Decides once, at creation, whether the platform mask allows automatic firing, then fires at
 * creation or at start as configured. A direct call to TriggerEvents skips that decision.
 */
#include "game/util/RuntimePlatformEventTrigger.h"

namespace Quorvel {

void RuntimePlatformEventTrigger::Describe(Engine::Type<RuntimePlatformEventTrigger>& type) {
    type.Field("autoTrigger", &RuntimePlatformEventTrigger::autoTrigger)
        .Field("targetPlatforms", &RuntimePlatformEventTrigger::targetPlatforms)
        .Field("onTrigger", &RuntimePlatformEventTrigger::onTrigger)
        .Operation("TriggerEvents", &RuntimePlatformEventTrigger::TriggerEvents);
}

// The targets are bit flags: 10 (IOS and STANDALONE) & 8 is 8 and passes, while 6 (IOS and
// ANDROID) & 8 is 0 and does not.
void RuntimePlatformEventTrigger::OnCreate() {
    // Every host is a desktop.
    _canTrigger = (static_cast<int>(targetPlatforms) & static_cast<int>(PlatformScriptingSymbols::STANDALONE)) != 0;
    if (_canTrigger && autoTrigger == AutoTrigger::OnAwake)
        TriggerEvents();
}

void RuntimePlatformEventTrigger::OnStart() {
    if (_canTrigger && autoTrigger == AutoTrigger::OnStart)
        TriggerEvents();
}

void RuntimePlatformEventTrigger::TriggerEvents() {
    onTrigger.Raise();
    Triggered.Raise();
}

} // namespace Quorvel
