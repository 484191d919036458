/*
 * Holds the carried items as a plain list in which each copy is an entry of its own, and announces
 * each gain and loss after the list has changed.
 */
#include "game/core/InventoryManager.h"

#include <algorithm>

namespace Quorvel {

void InventoryManager::Describe(Engine::Type<InventoryManager>& type) {
    type.Property("Inventory", &InventoryManager::Inventory)
        .Operation("Receive", &InventoryManager::Receive)
        .Operation("Lose", &InventoryManager::Lose);
}

void InventoryManager::Receive(Engine::Ref<Item> item) {
    // Read before the handlers run, so the log line needs nothing from the item afterwards.
    const std::string name = item->Name();
    Inventory.push_back(item);
    ItemReceived.Raise(item);
    Engine::Log::Info("You <b><color=blue>received</color> {}</b>", name);
}

void InventoryManager::Lose(Engine::Ref<Item> item) {
    const std::string name = item->Name();
    const auto held = std::find(Inventory.begin(), Inventory.end(), item);
    if (held == Inventory.end())
        return Engine::Log::Warning("You tried to take {} out of the Inventory but there is none.", name);
    // Takes out one entry: of two equal items one stays, and Has is still true in the ItemLost
    // handlers.
    Inventory.erase(held);
    ItemLost.Raise(item);
    Engine::Log::Info("You <b><color=#ffaa00>lost</color> {}</b>", name);
}

bool InventoryManager::Has(Engine::Ref<Item> item) const {
    return std::find(Inventory.begin(), Inventory.end(), item) != Inventory.end();
}

} // namespace Quorvel
