/*
 * Runs one interaction from the player's use to its end, through a read of its own or one handed
 * to a shared asset. ReadGraph clears an earlier read, raises _onInteract and lets Begin take the
 * game state and start. A read that ends comes back through Finish, one that is cut off goes
 * through LetGo. _reading lets only the first of them act, and _holdsState records whether there
 * is a state to give back.
 */
#include "game/graphs/InteractionComponent.h"

#include "game/GameManager.h"
#include "game/core/Blackboard.h"
#include "game/graphs/InteractionContainer.h"
#include "game/saves/SaveManager.h"

namespace Quorvel {

void InteractionComponent::Describe(Engine::Type<InteractionComponent>& type) {
    type.Base<GraphComponent>()
        .Field("StartNode", &InteractionComponent::StartNode)
        .Field("_shouldChangeState", &InteractionComponent::_shouldChangeState)
        .Field("_onInteract", &InteractionComponent::_onInteract)
        .Field("_onComplete", &InteractionComponent::_onComplete)
        .Property("CurrentNode", &InteractionComponent::CurrentNode);
}

void InteractionComponent::ReadGraph() {
    if (!Blackboard::Instance().IsAvailable() || GraphRead::IsBreakingOff())
        return;
    LetGo();
    _onInteract.Raise();
    // Set before Begin, because a graph of instant nodes can reach its end inside it, and Finish
    // ignores an end while this is false.
    _reading = true;
    // Begin can throw after it has taken the game state, so a failure goes through Finish as well.
    if (!Engine::Guarded(this, [this] { Begin(); }))
        Finish();
}

void InteractionComponent::Begin() {
    if (_shouldChangeState) {
        // Noted before the change and the saving, so that a failure in either still leads to the
        // state being given back.
        _holdsState = true;
        Blackboard::Instance().ChangeState(Blackboard::GameStatus::Interacting);
        if (const auto game = GameManager::Instance()) {
            game->SaveSystem()->SaveSceneData();
            game->SaveSystem()->SaveToFile();
        }
    }
    if (UseAsset()) {
        auto* container = GraphAsset().As<InteractionContainer>();
        if (!container)
            throw Engine::Error("_graphAsset is no InteractionContainer");
        // The asset keeps this callback and is not owned by the component, hence a Ref that is
        // checked rather than a bare pointer.
        const auto finish = [self = Engine::Ref(*this)] {
            if (self)
                self->Finish();
        };
        // False means that the callback was not kept and will not come, so the end is reported
        // here.
        if (!container->ReadGraph(finish))
            Finish();
        return;
    }
    if (!StartNode)
        throw Engine::Error(Nodes().empty()
                                ? "The graph has not been initialized, it means you forgot to open the graph at least "
                                  "once, to fix this just open the graph"
                                : "The graph has lost reference to the start node. <b>This is a rare issue but it is "
                                  "primordial to adress it with a dev to try resolving the problem</b>");
    Engine::Retire(std::exchange(_read, std::make_unique<GraphRead>(*this, StartNode.Get(), [this] { Finish(); })));
    // The read must already be in _read, since MoveNext goes through it. Null starts behind
    // StartNode.
    MoveNext(nullptr);
}

void InteractionComponent::MoveNext(NodeData* nextNode) {
    if (_read)
        _read->MoveNext(nextNode);
}

void InteractionComponent::StopRead() {
    if (auto* container = GraphAsset().As<InteractionContainer>(); container && UseAsset())
        container->StopRead();
    else if (_read)
        _read->StopRead();
}

void InteractionComponent::Finish() {
    if (!std::exchange(_reading, false))
        return;
    // The state goes back first, so that a listener of _onComplete can start another interaction
    // and find the game free.
    GiveStateBack();
    _onComplete.Raise();
}

// Clears _reading before it abandons anything. The container still calls back those who wait, but
// Finish then returns at once and _onComplete is not raised.
void InteractionComponent::LetGo() {
    if (!std::exchange(_reading, false))
        return;
    if (auto* container = GraphAsset().As<InteractionContainer>(); container && UseAsset())
        container->Abandon();
    else if (_read)
        _read->Abandon();
    GiveStateBack();
}

void InteractionComponent::GiveStateBack() {
    // The exchange keeps a second call from resetting a state that something else has taken since.
    if (std::exchange(_holdsState, false))
        Engine::Guarded(this, [] { Blackboard::Instance().SetStateNone(); });
}

void InteractionComponent::Expire() {
    LetGo(); // on an object that was never active, it can read but gets no last calls
    GraphComponent::Expire();
}

} // namespace Quorvel
