#pragma once

#include "engine/scene/Asset.h"

namespace Quorvel {

class IDataContainer;

/// One node of a graph. It is shared by every read of that graph.
class NodeData : public Engine::Asset {
public:
    static void Describe(Engine::Type<NodeData>& type);

    std::string Guid;
    // Content may carry these; nothing reads them.
    std::string Type;
    Engine::Vec2 Position{0};

protected:
    NodeData() = default;
};

struct NodeLinkData {
    static void Describe(Engine::Type<NodeLinkData>& type);

    std::string SourceNodeGuid, TargetNodeGuid, SourcePortName, TargetPortName;
};

class IGraphReader {
public:
    /// Runs that node, or with null the one behind the current node's first outgoing link.
    virtual void MoveNext(NodeData* nextNode) = 0;
    /// Ends the read, and skips the node being run.
    virtual void StopRead() = 0;

protected:
    ~IGraphReader() = default;
};

class IGameEffect {
public:
    virtual void Execute(IDataContainer& data) = 0;

protected:
    ~IGameEffect() = default;
};

/// A node that can run. A failure in `Execute` is logged and stops the read.
class ReadableNodeData : public NodeData, public IGameEffect {
public:
    /// The read was stopped while this node ran: bring the wait to its end.
    virtual void Skip() {}
    /// The read was restarted, or its reader destroyed: let go of the wait.
    virtual void Abandon() { Skip(); }

protected:
    /// Hands control back to the reader.
    static void Complete(IDataContainer& data, NodeData* nextNode = nullptr);
    /// For a node that waits: completes when first called, and does nothing if the read has ended by then.
    static std::function<void()> Continuation(IDataContainer& data);
    static void Stop(IDataContainer& data);
};

/// Goes on through its "True" or "False" port. A port without a link stops the read.
class ConditionNodeData : public ReadableNodeData {
public:
    static constexpr const char* TruePortName = "True";
    static constexpr const char* FalsePortName = "False";

    enum class BooleanOperator { Equals, NotEquals, Greater, Lesser, GreaterOrEqual, LesserOrEqual };

    void Execute(IDataContainer& data) override;
    virtual bool Evaluate() = 0;
};

// Nodes without behaviour, which serve as start markers.
class BasicNodeData final : public NodeData {};

class SampleNodeData final : public NodeData {
public:
    static void Describe(Engine::Type<SampleNodeData>& type);

    bool IsTrue = false;
};

} // namespace Quorvel
