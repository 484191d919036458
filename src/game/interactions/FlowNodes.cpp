/*
 * Lets a graph write to the log, run a sub-graph or raise a named event. Logging and events
 * complete within Execute, while a sub-graph holds the read until its callback comes. What cannot
 * be carried out either stops the read or throws.
 */
#include "game/interactions/FlowNodes.h"

#include "engine/scene/SceneObject.h"
#include "game/graphs/InteractionContainer.h"
#include "game/graphs/NamedEvents.h"

namespace Quorvel {

void DebugNodeData::Describe(Engine::Type<DebugNodeData>& type) {
    type.Base<NodeData>()
        .Field("Message", &DebugNodeData::Message)
        .Field("Level", &DebugNodeData::Level)
        .Field("Color", &DebugNodeData::Color);
}

void DebugNodeData::Execute(IDataContainer& data) {
    // The colour becomes six hex digits without its alpha: 255, 128, 0 gives #FF8000.
    const std::string text = fmt::format("<b>Graph</b>' {}': <color=#{:02X}{:02X}{:02X}>{}</color>",
                                         data.AsObject().Name(), Color.r, Color.g, Color.b, Message);
    switch (Level) {
    case DebugType::Log: Engine::Log::Info(text); break;
    case DebugType::Warning: Engine::Log::Warning(text); break;
    case DebugType::Error: Engine::Log::Error(text); break;
    // Level is filled from content and may hold a number outside the enum.
    default: throw Engine::Error("There is no Level {}", static_cast<int>(Level));
    }
    Complete(data);
}

void GraphReaderNodeData::Describe(Engine::Type<GraphReaderNodeData>& type) {
    type.Base<NodeData>().Field("Graph", &GraphReaderNodeData::Graph);
}

void GraphReaderNodeData::Execute(IDataContainer& data) {
    // On false the continuation will never be called, and without Stop the read would wait for
    // good.
    if (!Graph->ReadGraph(Continuation(data)))
        Stop(data);
}

void EventHandlerNodeData::Describe(Engine::Type<EventHandlerNodeData>& type) {
    type.Base<NodeData>()
        .Field("Handler", &EventHandlerNodeData::Handler)
        .Field("EventName", &EventHandlerNodeData::EventName);
}

void EventHandlerNodeData::Execute(IDataContainer& data) {
    // An empty name counts as nothing to raise and goes on, unlike an unknown one, which stops the
    // read.
    if (EventName.empty())
        return Complete(data);
    const auto* handler = Handler.As<INamedEventHandler>();
    // A Transform stands for its whole object, which is searched for a holder. Any other component
    // must be the holder itself.
    if (!handler && Handler.As<Engine::Transform>())
        handler = Handler->Owner().Find<INamedEventHandler>();
    if (!handler)
        throw Engine::Error("The Handler holds no named events");
    const auto* named = handler->FindEvent(EventName);
    if (!named) {
        Engine::Log::Warning(
            "Event named {} doesn't exist anymore in the handler, please update the value in the graph", EventName);
        return Stop(data);
    }
    named->Event.Raise();
    Complete(data);
}

} // namespace Quorvel
