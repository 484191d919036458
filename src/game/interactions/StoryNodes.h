/*
 * Declares graph nodes over two kinds of story state: named flags in an EncounterContainer and
 * items in the inventory. The nodes that change state do so in Execute, and the checks give their
 * answer in Evaluate.
 */
#pragma once

#include "game/graphs/NodeData.h"

// Nodes that change or test the story's flags and the inventory.
namespace Quorvel {

class EncounterContainer;
class Item;

class EncounterSetterNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<EncounterSetterNodeData>& type);
    void Execute(IDataContainer& data) override;

    Engine::Ref<EncounterContainer> EncounterAsset;
    std::string EncounterName;
    // True raises the flag, false lowers it.
    bool IsActive = false;
};

class EncounterCheckNodeData final : public ConditionNodeData {
public:
    static void Describe(Engine::Type<EncounterCheckNodeData>& type);
    void Execute(IDataContainer& data) override;
    bool Evaluate() override;

    Engine::Ref<EncounterContainer> EncounterAsset;
    std::string EncounterName;
    // The state that the flag must be in for the check to pass; false tests for a lowered flag.
    bool IsActive = false;
};

class InventoryNodeData final : public ReadableNodeData {
public:
    enum class InventoryAction { Receive, Lose };

    static void Describe(Engine::Type<InventoryNodeData>& type);
    void Execute(IDataContainer& data) override;

    InventoryAction Action = InventoryAction::Receive;
    // The type is qualified because the member of the same name hides it inside the class.
    Engine::Ref<Quorvel::Item> Item;
};

class InventoryCheckNodeData final : public ConditionNodeData {
public:
    static void Describe(Engine::Type<InventoryCheckNodeData>& type);
    bool Evaluate() override;

    Engine::Ref<Quorvel::Item> Item;
};

} // namespace Quorvel
