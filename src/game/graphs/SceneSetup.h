#pragma once

#include "game/graphs/GraphRead.h"
#include "game/graphs/NamedEvents.h"

namespace Quorvel {

/// Puts its scene into the state that the story requires, once it has loaded. It never touches the game state.
class SceneSetup final : public GraphComponent, public INamedEventHandler {
public:
    static void Describe(Engine::Type<SceneSetup>& type);

    /// Runs the chain behind each root, the root included, as far as it goes. Each chain waits on its own.
    void ReadGraph() override;
    /// Every chain.
    void StopRead() override;
    // Of the chain that began last.
    void MoveNext(NodeData* nextNode) override;
    Engine::Ref<NodeData> CurrentNode() const { return _chains.empty() ? nullptr : _chains.back()->CurrentNode(); }

private:
    void OnCreate() override;
    void OnBeforeDestroy() override { AbandonChains(); }
    void AbandonChains();

    std::vector<std::unique_ptr<GraphRead>> _chains;
};

} // namespace Quorvel
