/*
 * Looks up each event the skeleton's animations reach by name and raises the matching editor
 * event. OnCreate builds the lookup before OnStart subscribes to the animation state.
 */
#include "game/world/skeletons/SkeletonEventHandler.h"

namespace Quorvel {

void SkeletonEventHandlerItem::Describe(Engine::Type<SkeletonEventHandlerItem>& type) {
    type.Field("eventName", &SkeletonEventHandlerItem::eventName)
        .Field("Threshold", &SkeletonEventHandlerItem::Threshold)
        .Field("onEventRaised", &SkeletonEventHandlerItem::onEventRaised);
}

void SkeletonEventHandler::Describe(Engine::Type<SkeletonEventHandler>& type) {
    type.Field("skeletonAnimation", &SkeletonEventHandler::skeletonAnimation)
        .Field("events", &SkeletonEventHandler::events);
}

void SkeletonEventHandler::OnValidate() {
    if (!skeletonAnimation)
        skeletonAnimation = Owner().Find<Engine::SkeletonAnimation>();
    for (SkeletonEventHandlerItem& item : events)
        item.Threshold = Engine::Clamp01(item.Threshold);
}

void SkeletonEventHandler::OnCreate() {
    // The items are copied, so later edits to events are not seen, and of two items with the same
    // name the last one wins.
    for (const SkeletonEventHandlerItem& item : events)
        _eventHandlers[item.eventName] = item;
}

void SkeletonEventHandler::OnStart() {
    skeletonAnimation->State().EventReached.Add(this, &SkeletonEventHandler::HandleEvent);
}

void SkeletonEventHandler::HandleEvent(Engine::TrackEntry& entry, const std::string& name) {
    const auto found = _eventHandlers.find(name);
    if (found == _eventHandlers.end())
        return;
    const SkeletonEventHandlerItem& item = found->second;
    // An entry with nothing to mix to is not fading out and is always heard. With a Threshold of
    // 0.5, a fading entry is ignored at a mix ratio of 0.4 and heard at 0.6.
    if (!entry.MixingTo() || item.Threshold <= 0 || entry.MixingTo()->MixRatio() > item.Threshold)
        item.onEventRaised.Raise();
}

} // namespace Quorvel
