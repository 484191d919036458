#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace Quorvel {

struct SkeletonEventHandlerItem {
    static void Describe(Engine::Type<SkeletonEventHandlerItem>& type);

    std::string eventName;
    /// Above 0, an animation that is fading out is only heard once its fade has passed this ratio.
    float Threshold = 0;
    Engine::EditorEvent<> onEventRaised;
};

/// Turns a skeleton's named animation events into editor events.
class SkeletonEventHandler final : public Engine::Component {
public:
    static void Describe(Engine::Type<SkeletonEventHandler>& type);

    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
    std::vector<SkeletonEventHandlerItem> events;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    void HandleEvent(Engine::TrackEntry& entry, const std::string& name);

    std::map<std::string, SkeletonEventHandlerItem> _eventHandlers;
};

} // namespace Quorvel
