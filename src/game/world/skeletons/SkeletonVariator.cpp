/*
 * Walks a graph of animation nodes on track 0, where each node counts the loops of its track entry
 * and completes after the last one. ReadGraph subscribes to interruptions and starts at the root
 * node that matches the playing animation; MoveNext chooses what follows. StopRead undoes this
 * when the component is disabled or an interaction begins. Nodes hold a subscription to their
 * entry, so a node must be skipped before it is abandoned.
 */
#include "game/world/skeletons/SkeletonVariator.h"

#include "game/core/Blackboard.h"

namespace Quorvel {

namespace {

bool IsInteracting() {
    return Blackboard::Instance().GameState() == Blackboard::GameStatus::Interacting;
}

} // namespace

void SkeletonVariatorNodeData::Describe(Engine::Type<SkeletonVariatorNodeData>& type) {
    using Self = SkeletonVariatorNodeData;
    type.Base<NodeData>()
        .Field("Skeleton", &Self::Skeleton)
        .Field("Animation", &Self::Animation)
        .Field("Weight", &Self::_weight)
        .Field("MinLoop", &Self::MinLoop)
        .Field("MaxLoop", &Self::MaxLoop)
        .Property("ShouldLoop", &Self::ShouldLoop);
}

void SkeletonVariatorNodeData::OnValidate() {
    // MinLoop is fixed first because MaxLoop is then raised to it: 0 and -2 become 1 and 1.
    MinLoop = std::max(MinLoop, 1);
    MaxLoop = std::max(MaxLoop, MinLoop);
}

void SkeletonVariatorNodeData::Execute(IDataContainer& data) {
    // Drops any count still under way, so that this node never listens to two entries at once.
    Skip();
    currentLoopCount = 0;
    // ShouldLoop reads this value, so it has to be drawn before the entry is set up.
    targetLoopCount = Engine::Random::Range(MinLoop - 1, MaxLoop) + 1;
    Engine::TrackEntry* entry = Skeleton->State().Current(0);
    // An entry already playing this animation is taken over rather than restarted, which avoids a
    // visible jump; only its looping is changed.
    if (entry && entry->AnimationName() == Animation && !entry->HasEnded())
        entry->loop = ShouldLoop();
    else
        entry = &Skeleton->State().Play(0, Animation, ShouldLoop());
    // Until this is set, LostItsEntry answers false, so an interruption raised by the Play call
    // above does not run the node again.
    _data = data.AsObject();
    _entry = entry;
    entry->Completed.Add(this, &SkeletonVariatorNodeData::HandleLoop);
}

void SkeletonVariatorNodeData::Skip() {
    if (_entry)
        _entry->Completed.RemoveAll(this);
    _data = nullptr;
    _entry = nullptr;
}

bool SkeletonVariatorNodeData::LostItsEntry() const {
    return _data && _entry.Get() != Skeleton->State().Current(0);
}

void SkeletonVariatorNodeData::HandleLoop() {
    // A target of 3 ignores two completions and acts on the third.
    if (++currentLoopCount != targetLoopCount)
        return;
    // Skip clears _data, so the pointer is taken out beforehand.
    auto* data = _data.As<IDataContainer>();
    Skip(); // first, since the next node may be this one
    if (data)
        Complete(*data);
}

void SkeletonVariator::Describe(Engine::Type<SkeletonVariator>& type) {
    type.Base<GraphComponent>()
        .Field("_skeleton", &SkeletonVariator::_skeleton)
        .Property("Skeleton", &SkeletonVariator::Skeleton)
        .Property("CurrentNode", &SkeletonVariator::CurrentNode)
        .Property("CurrentAnimation", &SkeletonVariator::CurrentAnimation)
        .Property("_hooked", &SkeletonVariator::_hooked);
}

void SkeletonVariator::OnValidate() {
    // Nodes that name their own skeleton keep it.
    for (const Engine::Ref<NodeData>& any : Nodes())
        if (auto* node = any.As<Node>(); node && !node->Skeleton)
            node->Skeleton = _skeleton;
}

void SkeletonVariator::OnCreate() {
    if (_skeleton)
        _baseNodes = FirstNodeDatas<Node>();
    else
        Engine::Log::Warning("Missing SkeletonAnimation in the SkeletonVariator");
}

void SkeletonVariator::OnEnable() {
    Blackboard::Instance().StateChanged.Add(this, &SkeletonVariator::HandleStateChanged);
    ReadGraph();
}

void SkeletonVariator::OnDisable() {
    Blackboard::Instance().StateChanged.RemoveAll(this);
    StopRead();
}

void SkeletonVariator::HandleStateChanged() {
    if (IsInteracting())
        StopRead();
    else
        ReadGraph();
}

void SkeletonVariator::ReadGraph() {
    // Being hooked already is normal here, since any state change outside an interaction leads to
    // this call.
    if (!_skeleton || _hooked || IsInteracting())
        return;
    _shouldStop = false;
    _hooked = true;
    _skeleton->State().Interrupted.Add(this, &SkeletonVariator::HandleInterruption);
    // Without a matching root no node runs, and the graph waits for an interruption that brings
    // one.
    Run(FindBaseNode());
}

void SkeletonVariator::StopRead() {
    // Clearing the flag as it is tested makes repeated stops do nothing.
    if (!std::exchange(_hooked, false))
        return;
    _shouldStop = true;
    if (!_skeleton)
        return;
    // Unsubscribing comes before the queueing below, so the graph does not react to its own return
    // to the root.
    _skeleton->State().Interrupted.RemoveAll(this);
    if (!CurrentNode)
        return;
    CurrentNode->Skip();
    if (const Node* root = RootOfCurrent())
        _skeleton->State().Queue(0, root->Animation, true);
}

void SkeletonVariator::MoveNext(NodeData* nextNode) {
    if (_shouldStop)
        return;
    // An explicit next node takes precedence. One of another type casts to null, which leaves no
    // current node.
    if (nextNode || !CurrentNode)
        return Run(dynamic_cast<Node*>(nextNode));
    const auto successors = GetNodeLinkedDatas<Node>(CurrentNode->Guid, {}, true);
    // With A as root and B its only successor, B having none, the order is A, B, A. Pick is only
    // reached with something to pick from.
    Run(successors.empty() ? RootOfCurrent() : WeightedRandom::Pick(successors).Get());
}

void SkeletonVariator::HandleInterruption() {
    // The same animation means either that a node has just started it, which needs nothing, or
    // that its entry was replaced and must be counted afresh.
    if (CurrentNode && CurrentNode->Animation == CurrentAnimation()) {
        if (CurrentNode->LostItsEntry()) // someone else started the same animation over
            Run(CurrentNode.Get());
        return;
    }
    if (CurrentNode)
        CurrentNode->Skip();
    // If the new animation belongs to no root, this clears CurrentNode and leaves the track to it.
    Run(FindBaseNode());
}

SkeletonVariatorNodeData* SkeletonVariator::FindBaseNode() const {
    for (const Engine::Ref<Node>& node : _baseNodes)
        if (node->Animation == CurrentAnimation())
            return node.Get();
    return nullptr;
}

SkeletonVariatorNodeData* SkeletonVariator::RootOfCurrent() {
    return dynamic_cast<Node*>(GetRootNodeData(CurrentNode->Guid));
}

void SkeletonVariator::Run(Node* node) {
    // CurrentNode is set before Execute, so an interruption raised while the node starts its
    // animation finds the right node.
    CurrentNode = node;
    if (node)
        node->Execute(*this);
}

} // namespace Quorvel
