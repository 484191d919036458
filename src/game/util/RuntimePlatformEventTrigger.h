#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// Raises its events by itself, but only on the chosen platforms.
class RuntimePlatformEventTrigger final : public Engine::Component {
public:
    enum class AutoTrigger { Disabled, OnAwake, OnStart };
    enum class PlatformScriptingSymbols { None = 0, EDITOR = 1, IOS = 2, ANDROID = 4, STANDALONE = 8 };

    static void Describe(Engine::Type<RuntimePlatformEventTrigger>& type);

    /// On any platform.
    void TriggerEvents();

    AutoTrigger autoTrigger = AutoTrigger::Disabled;
    PlatformScriptingSymbols targetPlatforms = PlatformScriptingSymbols::None;
    Engine::EditorEvent<> onTrigger;
    Engine::Event<> Triggered;

private:
    void OnCreate() override;
    void OnStart() override;

    bool _canTrigger = false;
};

} // namespace Quorvel
