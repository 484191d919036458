#pragma once

#include "game/graphs/GraphRead.h"

namespace Quorvel {

class InteractionContainer;

/// The graph of something that the player can use. However its read ends, the game state is given back.
class InteractionComponent : public GraphComponent {
public:
    static void Describe(Engine::Type<InteractionComponent>& type);

    /// Does nothing unless the game state is None.
    void ReadGraph() override;
    void StopRead() override;
    void MoveNext(NodeData* nextNode) override;

    Engine::Ref<NodeData> CurrentNode() const { return _read ? _read->CurrentNode() : nullptr; }
    void Expire() override;

    /// Never executed: the read begins behind its first outgoing link.
    Engine::Ref<NodeData> StartNode;

protected:
    // Before its walks and cut-scenes are cut short, which would otherwise carry the read on in a dying scene.
    void OnBeforeDestroy() override { LetGo(); }

private:
    void Begin();
    void Finish();
    void LetGo();
    void GiveStateBack();

    bool _shouldChangeState = true; // to Interacting and back, saving first
    Engine::EditorEvent<> _onInteract, _onComplete;
    std::unique_ptr<GraphRead> _read;
    bool _reading = false, _holdsState = false;
};

} // namespace Quorvel
