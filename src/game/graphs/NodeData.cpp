/*
 * Gives nodes their ways back to the reader: Complete goes on at once, Continuation goes on later
 * and Stop ends the read. Each finds the reader by casting the container that the node was handed,
 * and does nothing if it is not one.
 */
#include "game/graphs/NodeData.h"

#include "game/graphs/Graph.h"

namespace Quorvel {

void NodeData::Describe(Engine::Type<NodeData>& type) {
    type.Field("Guid", &NodeData::Guid)
        .Field("Type", &NodeData::Type)
        .Field("Position", &NodeData::Position)
        .IdField("Guid");
}

void NodeLinkData::Describe(Engine::Type<NodeLinkData>& type) {
    type.Field("SourceNodeGuid", &NodeLinkData::SourceNodeGuid)
        .Field("TargetNodeGuid", &NodeLinkData::TargetNodeGuid)
        .Field("SourcePortName", &NodeLinkData::SourcePortName)
        .Field("TargetPortName", &NodeLinkData::TargetPortName)
        .Positional();
}

void SampleNodeData::Describe(Engine::Type<SampleNodeData>& type) {
    type.Base<NodeData>().Field("IsTrue", &SampleNodeData::IsTrue);
}

void ReadableNodeData::Complete(IDataContainer& data, NodeData* nextNode) {
    if (auto* reader = dynamic_cast<IGraphReader*>(&data))
        reader->MoveNext(nextNode);
}

std::function<void()> ReadableNodeData::Continuation(IDataContainer& data) {
    // Its copies share the one use: a walk's finish and cancel callbacks, say.
    return [read = std::make_shared<Engine::Ref<Engine::Object>>(data.AsObject())] {
        // The shared reference is emptied before the reader moves on, so a further call, even one
        // made during MoveNext, finds nothing to do.
        if (auto* reader = std::exchange(*read, nullptr).As<IGraphReader>())
            reader->MoveNext(nullptr);
    };
}

void ReadableNodeData::Stop(IDataContainer& data) {
    if (auto* reader = dynamic_cast<IGraphReader*>(&data))
        reader->StopRead();
}

void ConditionNodeData::Execute(IDataContainer& data) {
    // A missing link must not reach Complete as null, which means the first outgoing link. With
    // Evaluate false and only "True" linked, the read would take the wrong branch.
    if (NodeData* next = data.GetNodeLinkedData(Guid, Evaluate() ? TruePortName : FalsePortName, true))
        Complete(data, next);
    else
        Stop(data);
}

} // namespace Quorvel
