#pragma once

#include "engine/timeline/TimelineDirector.h"
#include "game/graphs/NodeData.h"

// Nodes that show something and wait until it is over.
namespace Quorvel {

class Feedback;
class Sticker;

/// Plays a timeline on its own director, or without one on a player borrowed from the pool.
class TimelineNodeData : public ReadableNodeData {
public:
    static void Describe(Engine::Type<TimelineNodeData>& type);

    void Skip() override;
    void Abandon() override;

    Engine::Ref<Engine::TimelineDirector> Director;

protected:
    void Play(IDataContainer& data, Engine::Ref<Engine::Timeline> timeline);

private:
    /// The player, no longer waited for; absent when the node is not waiting.
    Engine::Ref<Engine::TimelineDirector> LetGo();

    Engine::Ref<Engine::TimelineDirector> _playing;
};

class PlayTimelineNodeData final : public TimelineNodeData {
public:
    static void Describe(Engine::Type<PlayTimelineNodeData>& type);
    void Execute(IDataContainer& data) override { Play(data, TlAsset); }

    Engine::Ref<Engine::Timeline> TlAsset;
};

/// Never the same one twice in a row, while there are two.
class RandomTimelineNodeData final : public TimelineNodeData {
public:
    static void Describe(Engine::Type<RandomTimelineNodeData>& type);
    void Execute(IDataContainer& data) override;

    std::vector<Engine::Ref<Engine::Timeline>> Timelines;

private:
    std::vector<float> _weights;
};

/// Awards a sticker that is not yet owned, and waits for its feedback.
class StickerNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<StickerNodeData>& type);
    void Execute(IDataContainer& data) override;
    void Skip() override;

    Engine::Ref<Quorvel::Sticker> Sticker;

private:
    Engine::Ref<Feedback> _fb;
};

} // namespace Quorvel
