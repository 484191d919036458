#pragma once

#include "game/graphs/Graph.h"

namespace Quorvel {

/// One walk through a graph: what its nodes are handed as their container and reader. References to it go absent
/// when it ends, so a completion that comes late finds nobody. However it fails, it ends.
class GraphRead final : public Engine::Object, public IDataContainer, public IGraphReader {
public:
    /// The holder of the graph owns the read. `onEnd` runs once, unless the read is abandoned.
    GraphRead(IDataContainer& holder, NodeData* start, std::function<void()> onEnd);

    const std::string& Name() const override { return _holder.AsObject().Name(); }
    Graph& GetGraph() override { return _holder.GetGraph(); }
    Engine::Object& AsObject() override { return *this; }

    /// Instant nodes run in a loop, not as nested calls.
    void MoveNext(NodeData* nextNode) override;
    void StopRead() override;
    /// Lets go of the wait and ends without a word.
    void Abandon();

    bool IsOver() const { return _shouldStop; }
    /// None after a normal end.
    Engine::Ref<NodeData> CurrentNode() const { return _current; }

    /// Logs the reason and stops every read that is on the stack. None begins until they have all returned.
    static void BreakOff(const Engine::Object& source, std::string_view reason);
    static bool IsBreakingOff();

private:
    void Step();
    void End(void (ReadableNodeData::*release)());

    IDataContainer& _holder;
    Engine::Ref<NodeData> _current, _next;
    std::function<void()> _onEnd;
    bool _shouldStop = false, _stepping = false, _stepDue = false;
};

} // namespace Quorvel
