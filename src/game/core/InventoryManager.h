#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// One kind of thing to carry. It goes by its asset's name.
class Item final : public Engine::Asset {
public:
    static void Describe(Engine::Type<Item>& type) { type.Field("Sprite", &Item::Sprite); }

    Engine::Ref<Engine::Sprite> Sprite;
};

class InventoryManager final : public Engine::Component {
public:
    static constexpr const char* ID = "Inventory"; // its key in the save

    static void Describe(Engine::Type<InventoryManager>& type);

    void Receive(Engine::Ref<Item> item);
    /// One of it. Warns when none is held.
    void Lose(Engine::Ref<Item> item);
    bool Has(Engine::Ref<Item> item) const;

    /// In order of receipt, with repeats. Loading a profile replaces it without an event.
    std::vector<Engine::Ref<Item>> Inventory;
    Engine::Event<Engine::Ref<Item>> ItemReceived, ItemLost;

private:
    void OnDestroy() override { Inventory.clear(); }
};

} // namespace Quorvel
