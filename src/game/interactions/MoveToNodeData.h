#pragma once

#include "game/graphs/NodeData.h"
#include "game/world/characters/PlayerController.h"

namespace Quorvel {

/// Walks a character, and continues however the walk ends.
class MoveToNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<MoveToNodeData>& type);

    void Execute(IDataContainer& data) override;
    void Skip() override;

    Engine::Ref<PlayerController> Controller;
    Engine::Ref<Engine::Transform> Destination;
};

} // namespace Quorvel
