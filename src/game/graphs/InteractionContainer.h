#pragma once

#include "game/graphs/GraphRead.h"

namespace Quorvel {

/// A graph asset that reads itself: a sub-graph, a chapter's set-up, a shared interaction. It never touches the state.
class InteractionContainer final : public GraphAsset, public IGraphReader {
public:
    static void Describe(Engine::Type<InteractionContainer>& type);

    /// One read at a time: one under way is abandoned, and whoever waited for it is called back at this one's end.
    /// Without a start node it logs an error and gives false, and the callback is never called.
    bool ReadGraph(std::function<void()> callback = {});
    void MoveNext(NodeData* nextNode) override;
    void StopRead() override;
    /// Ends the read without skipping its node; those who wait are still called back.
    void Abandon();

    Engine::Ref<NodeData> CurrentNode() const { return _read ? _read->CurrentNode() : nullptr; }

    /// Never executed: the read begins behind its first outgoing link.
    Engine::Ref<NodeData> StartNode;

private:
    void OnUnload() override { Abandon(); }
    void CallBack();

    std::unique_ptr<GraphRead> _read;
    std::vector<std::function<void()>> _callbacks;
};

} // namespace Quorvel
