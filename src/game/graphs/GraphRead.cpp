/*
 * Runs a graph node by node. MoveNext requests a step and, unless a step is already running, loops
 * while steps are due; Step picks the node and executes it, and the node calls MoveNext when it is
 * done. Reads started inside one another share one set of counters, which stops runaway graphs. A
 * read finishes once, through StopRead, which calls the end callback, or through Abandon, which
 * does not.
 */
#include "game/graphs/GraphRead.h"

namespace Quorvel {

namespace {

constexpr int MostNodesWithoutWaiting = 1'000'000, DeepestNesting = 200;

/// Shared by the reads that are on the stack together.
struct Pace {
    int depth = 0, nodes = 0;
    bool breakingOff = false;
};

} // namespace

GraphRead::GraphRead(IDataContainer& holder, NodeData* start, std::function<void()> onEnd)
    : _holder(holder), _current(start), _onEnd(std::move(onEnd)) {}

void GraphRead::BreakOff(const Engine::Object& source, std::string_view reason) {
    Pace& pace = Engine::Service<Pace>();
    // Only the first reason is logged while the nested reads unwind. Outside a running read the
    // depth is 0, so the flag stays false and the message is merely logged.
    if (!std::exchange(pace.breakingOff, pace.depth > 0))
        Engine::Log::Error("{}: {}", source.Name(), reason);
}

bool GraphRead::IsBreakingOff() {
    return Engine::Service<Pace>().breakingOff;
}

void GraphRead::MoveNext(NodeData* nextNode) {
    if (_shouldStop)
        return;
    _next = nextNode;
    _stepDue = true;
    // A node that moves on while it executes returns from here, and the loop below takes the step.
    // Long chains thus do not deepen the stack.
    if (std::exchange(_stepping, true))
        return;

    Pace& pace = Engine::Service<Pace>();
    if (++pace.depth > DeepestNesting)
        BreakOff(*this, "Graphs start one another without end");
    // A node that returns without calling MoveNext is waiting: no step is due, the loop ends, and
    // a later MoveNext starts it again. When breaking off, the loop is entered even so, to stop
    // this read.
    while (!_shouldStop && (std::exchange(_stepDue, false) || pace.breakingOff)) {
        if (++pace.nodes > MostNodesWithoutWaiting)
            BreakOff(*this, "The graph passed a million nodes without waiting");
        if (pace.breakingOff || !Engine::Guarded(this, [this] { Step(); }))
            StopRead();
    }
    _stepping = false;
    // Only the outermost read clears the counters and the flag, so that every nested one still
    // sees the breaking off.
    if (--pace.depth == 0)
        pace = {};
}

void GraphRead::Step() {
    if (!_next && !_current)
        throw Engine::Error("CurrentNode is null, this is surely because the reference to the node has been lost. "
                            "<b>This is a rare issue but it is primordial to adress it with a dev to try resolving "
                            "the problem</b>");
    // Without a requested node the first leaving link decides, and having none is the normal end
    // of the graph.
    _current = _next ? _next : GetNodeLinkedData(_current->Guid, {}, true);
    if (!_current)
        return StopRead();
    auto* node = _current.As<ReadableNodeData>();
    if (!node)
        throw Engine::Error("The node '{}' cannot run", _current->Guid);
    Engine::Within(node->Guid, [&] { node->Execute(*this); });
}

void GraphRead::End(void (ReadableNodeData::*release)()) {
    // Set before the node is released, so that a MoveNext or StopRead it makes meanwhile does
    // nothing.
    _shouldStop = true;
    Expire();
    if (auto* node = _current.As<ReadableNodeData>())
        Engine::Guarded(this, [&] { (node->*release)(); });
}

void GraphRead::StopRead() {
    if (_shouldStop)
        return;
    // The current node is released before the callback runs, so the callback finds the read
    // already stopped.
    End(&ReadableNodeData::Skip);
    if (_onEnd)
        Engine::Guarded(this, _onEnd);
}

void GraphRead::Abandon() {
    if (!_shouldStop)
        End(&ReadableNodeData::Abandon);
}

} // namespace Quorvel
