/*
 * Runs a scene's set-up as separate reads, one for each root node, so that a chain that waits does
 * not hold up the next. ReadGraph drops the chains of an earlier run and fills _chains anew, and
 * MoveNext serves the newest of them.
 */
#include "game/graphs/SceneSetup.h"

#include "game/GameManager.h"
#include "game/graphs/InteractionContainer.h"

namespace Quorvel {

void SceneSetup::Describe(Engine::Type<SceneSetup>& type) {
    type.Base<GraphComponent>()
        .Field("_events", &SceneSetup::_events)
        .Property("CurrentNode", &SceneSetup::CurrentNode)
        .Property("Events", &SceneSetup::Events)
        .Property("EventNames", &SceneSetup::EventNames);
}

void SceneSetup::OnCreate() {
    GameManager::Instance()->RegisterSetup(*this);
}

void SceneSetup::ReadGraph() {
    AbandonChains();
    for (const Engine::Ref<NodeData>& root : FirstNodeDatas()) {
        // There is no start node, because the root itself is to run and is passed to MoveNext. The
        // chain is stored first, since MoveNext takes the last one in the list.
        _chains.push_back(std::make_unique<GraphRead>(*this, nullptr, nullptr));
        MoveNext(root.Get());
    }
}

void SceneSetup::StopRead() {
    if (auto* container = GraphAsset().As<InteractionContainer>(); container && UseAsset())
        return container->StopRead();
    for (std::size_t i = 0; i < _chains.size(); ++i) // NOLINT(modernize-loop-convert): skipping may start a new read
        _chains[i]->StopRead();
}

void SceneSetup::MoveNext(NodeData* nextNode) {
    if (!_chains.empty())
        _chains.back()->MoveNext(nextNode);
}

void SceneSetup::AbandonChains() {
    // The member is emptied before any chain is abandoned, so a call that leads back here meets an
    // empty list.
    for (auto& chain : std::exchange(_chains, {})) {
        chain->Abandon();
        Engine::Retire(std::move(chain));
    }
}

} // namespace Quorvel
