/*
 * Reads a shared graph for whoever asks, with at most one current read and a list of callbacks
 * waiting for its end. A new ReadGraph replaces the read but keeps the list, so earlier callers
 * wait for the newer read. CallBack empties the list at a normal end, a break-off or an Abandon.
 */
#include "game/graphs/InteractionContainer.h"

namespace Quorvel {

namespace {

constexpr std::size_t MostWaiting = 100;

}

void InteractionContainer::Describe(Engine::Type<InteractionContainer>& type) {
    type.Base<GraphAsset>()
        .Field("StartNode", &InteractionContainer::StartNode)
        .Property("CurrentNode", &InteractionContainer::CurrentNode)
        .Operation("ReadGraph", [](InteractionContainer& graph) { graph.ReadGraph(); })
        .Operation("StopRead", &InteractionContainer::StopRead);
}

bool InteractionContainer::ReadGraph(std::function<void()> callback) {
    if (!StartNode) {
        Engine::Log::Error("{}: Start Node is null. The graph has not been initialized", Name());
        return false;
    }
    // Abandons the read alone. The container's own Abandon would also call back those who should
    // go on waiting.
    if (_read)
        _read->Abandon();
    if (callback)
        _callbacks.push_back(std::move(callback));
    // A graph that includes itself adds a callback on every pass and never ends: 100 may wait, the
    // 101st breaks it off.
    if (_callbacks.size() > MostWaiting) {
        GraphRead::BreakOff(*this, "The graph includes itself without end");
        CallBack();
        return true;
    }
    Engine::Retire(std::exchange(_read, std::make_unique<GraphRead>(*this, StartNode.Get(), [this] { CallBack(); })));
    MoveNext(nullptr);
    return true;
}

void InteractionContainer::MoveNext(NodeData* nextNode) {
    if (_read)
        _read->MoveNext(nextNode);
}

void InteractionContainer::StopRead() {
    if (_read)
        _read->StopRead();
}

void InteractionContainer::Abandon() {
    if (_read)
        _read->Abandon();
    CallBack();
}

void InteractionContainer::CallBack() {
    // The list is emptied first, so a callback that reads this graph again joins a new list. The
    // last to wait is called first, and one that fails does not hold up the others.
    const auto callbacks = std::exchange(_callbacks, {});
    for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback)
        Engine::Guarded(this, *callback);
}

} // namespace Quorvel
