#pragma once

#include "engine/scene/Component.h"
#include "game/graphs/NodeData.h"

// Nodes that reach out of their graph: to the log, to a sub-graph, to a named event.
namespace Quorvel {

class InteractionContainer;

class DebugNodeData final : public ReadableNodeData {
public:
    enum class DebugType { Log, Warning, Error };

    static void Describe(Engine::Type<DebugNodeData>& type);
    void Execute(IDataContainer& data) override;

    std::string Message;
    DebugType Level = DebugType::Log;
    Engine::Color32 Color{0, 0, 0, 255};
};

/// Waits for the sub-graph's end. Stopping this read leaves the sub-graph running.
class GraphReaderNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<GraphReaderNodeData>& type);
    void Execute(IDataContainer& data) override;

    Engine::Ref<InteractionContainer> Graph;
};

class EventHandlerNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<EventHandlerNodeData>& type);
    void Execute(IDataContainer& data) override;

    /// A holder of named events, or its object.
    Engine::Ref<Engine::Component> Handler;
    std::string EventName;
};

} // namespace Quorvel
