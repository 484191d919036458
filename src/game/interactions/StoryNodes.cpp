/*
 * Runs the graph nodes that raise, lower or test a named flag in an EncounterContainer, and those
 * that give, take or look for an item in the GameManager's inventory. The nodes that change state
 * finish with Complete, while the checks answer through Evaluate; the encounter check also screens
 * its name in Execute before the base class takes over.
 */
#include "game/interactions/StoryNodes.h"

#include "game/GameManager.h"
#include "game/core/InventoryManager.h"
#include "game/graphs/EncounterContainer.h"

namespace Quorvel {

namespace {

// Both encounter nodes declare the same three members, so one template binds them; renaming a
// member in one class breaks its instantiation.
template <class Node>
void DescribeEncounterNode(Engine::Type<Node>& type) {
    type.template Base<NodeData>()
        .Field("EncounterAsset", &Node::EncounterAsset)
        .Field("EncounterName", &Node::EncounterName)
        .Field("IsActive", &Node::IsActive);
}

} // namespace

void EncounterSetterNodeData::Describe(Engine::Type<EncounterSetterNodeData>& type) {
    DescribeEncounterNode(type);
}

void EncounterSetterNodeData::Execute(IDataContainer& data) {
    if (IsActive)
        EncounterAsset->Raise(EncounterName);
    else
        EncounterAsset->Lower(EncounterName);
    Complete(data);
}

void EncounterCheckNodeData::Describe(Engine::Type<EncounterCheckNodeData>& type) {
    DescribeEncounterNode(type);
}

void EncounterCheckNodeData::Execute(IDataContainer& data) {
    // With an empty name the base class's Execute is skipped and the node ends in Stop after the
    // warning.
    if (!EncounterName.empty())
        return ConditionNodeData::Execute(data);
    Engine::Log::Warning("The encounter check failed due to wrong parameters");
    Stop(data);
}

bool EncounterCheckNodeData::Evaluate() {
    // A missing container gives false whatever IsActive is. Otherwise the states must match: with
    // IsActive false, a lowered flag gives false == false, so the check passes.
    return EncounterAsset && EncounterAsset->IsRaised(EncounterName) == IsActive;
}

void InventoryNodeData::Describe(Engine::Type<InventoryNodeData>& type) {
    type.Base<NodeData>().Field("Action", &InventoryNodeData::Action).Field("Item", &InventoryNodeData::Item);
}

void InventoryNodeData::Execute(IDataContainer& data) {
    switch (Action) {
    case InventoryAction::Receive: GameManager::Instance()->Inventory()->Receive(Item); break;
    case InventoryAction::Lose: GameManager::Instance()->Inventory()->Lose(Item); break;
    default: throw Engine::Error("There is no Action {}", static_cast<int>(Action));
    }
    Complete(data);
}

void InventoryCheckNodeData::Describe(Engine::Type<InventoryCheckNodeData>& type) {
    type.Base<NodeData>().Field("Item", &InventoryCheckNodeData::Item);
}

bool InventoryCheckNodeData::Evaluate() {
    return GameManager::Instance()->Inventory()->Has(Item);
}

} // namespace Quorvel
