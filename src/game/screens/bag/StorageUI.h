#pragma once

#include "engine/ui/RectTransform.h"
#include "game/core/InventoryManager.h"
#include "game/minigames/drawing/TextureLoader.h"

namespace Quorvel {

/// The bag: one icon for each kind of item held, and a button that shows only when there is one.
class StorageUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<StorageUI>& type);

    bool IsEmpty() const { return CountItems() == 0; }
    /// Copies count; excluded items do not.
    int CountItems() const;
    /// Changes the button's picture only.
    void OpenBag(bool open);

private:
    using Icon = Engine::Ref<Engine::SceneObject>;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void AddItem(Engine::Ref<Item> item);
    void RemoveItem(Engine::Ref<Item> item);
    void DisplayItems();
    /// An icon for the item; absent when it needs none.
    Icon SetItem(Engine::Ref<Item> item);
    static void ChangeSprite(Engine::SceneObject& icon, const Item& item);
    std::vector<Icon>::iterator FindIcon(const Item& item);
    void PutAway(Icon icon);
    bool IsExcluded(Engine::Ref<Item> item) const;
    void UpdateButton();

    Engine::Ref<Engine::RectTransform> _itemTemplate; // its second child shows the picture
    Engine::Ref<Engine::Transform> _itemsContainer;
    Engine::Ref<Engine::SceneObject> _buttonBag;
    Engine::Ref<Engine::Sprite> _openBag, _closedBag;
    std::vector<Engine::Ref<Item>> _excludedItems;
    Engine::Ref<Pravik::Drawing::TextureLoader> _textureLoader;
    std::vector<Icon> _itemsPool;
    std::vector<Icon> _activeItems; // each bears its item's name
};

} // namespace Quorvel
