#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/graphs/Graph.h"
#include "game/util/WeightedRandom.h"

namespace Quorvel {

/// Plays one animation on track 0 for a random number of loops.
class SkeletonVariatorNodeData final : public ReadableNodeData, public IWeighted {
public:
    static void Describe(Engine::Type<SkeletonVariatorNodeData>& type);

    void Execute(IDataContainer& data) override;
    void Skip() override;

    float Weight() const override { return _weight; }
    void SetWeight(float weight) override { _weight = weight; }
    bool ShouldLoop() const { return targetLoopCount > 1; }
    /// The entry that it is counting has been replaced, and so will never complete.
    bool LostItsEntry() const;

    Engine::Ref<Engine::SkeletonAnimation> Skeleton;
    std::string Animation;
    int MinLoop = 1, MaxLoop = 1;

private:
    void OnValidate() override;
    void HandleLoop();

    float _weight = 1;
    int targetLoopCount = 0, currentLoopCount = 0;
    Engine::Ref<Engine::TrackEntry> _entry;
    Engine::Ref<Engine::Object> _data;
};

/// Varies a skeleton's idle: from the root node that names what is playing, on to a weighted random successor, and from
/// a node without one back to the root. It steps aside during interactions, and while another animation plays.
class SkeletonVariator final : public GraphComponent {
public:
    static void Describe(Engine::Type<SkeletonVariator>& type);

    void ReadGraph() override;
    void StopRead() override;
    void MoveNext(NodeData* nextNode) override;

    Engine::Ref<Engine::SkeletonAnimation> Skeleton() const { return _skeleton; }
    /// Empty while track 0 is idle.
    std::string CurrentAnimation() const { return _skeleton->AnimationName(); }

private:
    using Node = SkeletonVariatorNodeData;

    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleStateChanged();
    void HandleInterruption();
    Node* FindBaseNode() const;
    Node* RootOfCurrent();
    void Run(Node* node);

    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Engine::Ref<Node> CurrentNode;
    bool _shouldStop = false, _hooked = false;
    std::vector<Engine::Ref<Node>> _baseNodes;
};

} // namespace Quorvel
