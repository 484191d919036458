/*
 * Plays timelines and awards stickers while the read waits. A node keeps what it waits for in
 * _playing or _fb, listens once for its end and goes on through a Continuation. Skip and Abandon
 * use that member to cut the wait short, and find it empty when there is none.
 */
#include "game/interactions/CutsceneNodes.h"

#include "game/GameManager.h"
#include "game/core/Rarodo.h"
#include "game/core/StickerCollection.h"
#include "game/core/StickerFeedback.h"
#include "game/util/DirectorExtension.h"
#include "game/util/WeightedRandom.h"

namespace Quorvel {

void TimelineNodeData::Describe(Engine::Type<TimelineNodeData>& type) {
    type.Base<NodeData>().Field("Director", &TimelineNodeData::Director);
}

void TimelineNodeData::Play(IDataContainer& data, Engine::Ref<Engine::Timeline> timeline) {
    _playing = Director ? Director : Rarodo::Only()->PlayTimeline(timeline);
    _playing->Stopped.AddOnce(this, [this, next = Continuation(data)] {
        // Cleared before going on, because the nodes that follow can lead back to this one and set
        // it again.
        _playing = nullptr;
        next();
    });
    // Started only after the listener is in place, so that a stop during Play is not missed.
    if (Director)
        Director->Play(timeline);
}

Engine::Ref<Engine::TimelineDirector> TimelineNodeData::LetGo() {
    // The listener goes first, so that stopping the player afterwards does not call the
    // continuation.
    if (_playing)
        _playing->Stopped.RemoveAll(this);
    return std::exchange(_playing, nullptr);
}

void TimelineNodeData::Skip() {
    if (const auto player = LetGo())
        DirectorExtension::SkipTimeline(*player);
}

// Stops the player where it is, while Skip takes the timeline to its end.
void TimelineNodeData::Abandon() {
    if (const auto player = LetGo())
        player->Stop();
}

void PlayTimelineNodeData::Describe(Engine::Type<PlayTimelineNodeData>& type) {
    type.Base<TimelineNodeData>().Field("TlAsset", &PlayTimelineNodeData::TlAsset);
}

void RandomTimelineNodeData::Describe(Engine::Type<RandomTimelineNodeData>& type) {
    type.Base<TimelineNodeData>().Field("Timelines", &RandomTimelineNodeData::Timelines);
}

void RandomTimelineNodeData::Execute(IDataContainer& data) {
    // Only entries that are missing get weight 1; those already there keep their value from one
    // run to the next.
    _weights.resize(Timelines.size(), 1);
    if (const int index = WeightedRandom::PickPreventRepeat(_weights); index >= 0)
        return Play(data, Timelines[index]);
    Engine::Log::Error("{}: there are no Timelines to choose from", Guid);
    // With an empty list the graph goes on without a timeline.
    Complete(data);
}

void StickerNodeData::Describe(Engine::Type<StickerNodeData>& type) {
    type.Base<NodeData>().Field("Sticker", &StickerNodeData::Sticker);
}

void StickerNodeData::Execute(IDataContainer& data) {
    StickerCollection& stickers = *GameManager::Instance()->Stickers();
    if (stickers.IsObtained(Sticker->Id))
        return Complete(data);
    _fb = FeedbackHandler::Instance() ? FeedbackHandler::Instance()->GetFeedback<StickerFeedback>() : nullptr;
    // Without an active feedback there is no end to wait for, so the sticker is awarded and the
    // read goes on at once.
    if (!_fb || !_fb->Owner().IsActiveInHierarchy()) {
        _fb = nullptr;
        stickers.Obtain(Sticker);
        return Complete(data);
    }
    _fb->Ended.AddOnce(this, [this, next = Continuation(data)] {
        _fb = nullptr;
        next();
    });
    // Comes after the listener, so that feedback which ends during this call is still noticed.
    stickers.Obtain(Sticker);
}

void StickerNodeData::Skip() {
    if (const auto feedback = std::exchange(_fb, nullptr))
        feedback->Skip();
}

} // namespace Quorvel
