/*
 * Mirrors the inventory as a row of pooled icons. While enabled it listens for items received and
 * lost; DisplayItems catches up with whatever is held already. AddItem takes an icon through
 * SetItem and dresses it in ChangeSprite, and RemoveItem gives it back through PutAway. Icons are
 * matched to items by object name, so items that share a name share one icon.
 */
#include "game/screens/bag/StorageUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"

#include <algorithm>

namespace Quorvel {

using Engine::Ref;

namespace {

InventoryManager& Inventory() {
    return *GameManager::Instance()->Inventory();
}

} // namespace

void StorageUI::Describe(Engine::Type<StorageUI>& type) {
    type.Field("_itemTemplate", &StorageUI::_itemTemplate)
        .Field("_itemsContainer", &StorageUI::_itemsContainer)
        .Field("_buttonBag", &StorageUI::_buttonBag)
        .Field("_openBag", &StorageUI::_openBag)
        .Field("_closedBag", &StorageUI::_closedBag)
        .Field("_excludedItems", &StorageUI::_excludedItems)
        .Field("_textureLoader", &StorageUI::_textureLoader)
        .Property("_activeItems", &StorageUI::_activeItems)
        .Property("IsEmpty", &StorageUI::IsEmpty)
        .Property("CountItems", &StorageUI::CountItems)
        .Operation("OpenBag", &StorageUI::OpenBag);
}

int StorageUI::CountItems() const {
    return static_cast<int>(
        std::ranges::count_if(Inventory().Inventory, [&](Ref<Item> item) { return !IsExcluded(item); }));
}

void StorageUI::OpenBag(bool open) {
    Ref(_buttonBag->Find<Engine::Image>())->sprite = open ? _openBag : _closedBag;
}

// Subscribing comes with a full pass over the inventory, since items that arrived while this was
// disabled raised no call here.
void StorageUI::OnEnable() {
    Inventory().ItemReceived.Add(this, &StorageUI::AddItem);
    Inventory().ItemLost.Add(this, &StorageUI::RemoveItem);
    DisplayItems();
}

void StorageUI::OnStart() {
    if (_textureLoader)
        _textureLoader->Load();
    // Items that already have an icon are skipped by SetItem, so this second pass adds only those
    // still without one.
    DisplayItems();
}

void StorageUI::OnDisable() {
    // The list is emptied before the icons go to the pool, so the next OnEnable finds no active
    // icon and builds the row afresh.
    for (const Icon& icon : std::exchange(_activeItems, {}))
        PutAway(icon);
    // The game or its inventory may be gone by now, and Inventory() dereferences both without a
    // check.
    if (const auto game = GameManager::Instance(); game && game->Inventory()) {
        Inventory().ItemReceived.RemoveAll(this);
        Inventory().ItemLost.RemoveAll(this);
    }
}

void StorageUI::AddItem(Ref<Item> item) {
    const Icon icon = SetItem(item);
    if (!icon)
        return;
    // The icon is listed before it is named; from ChangeSprite on, FindIcon can match it to the
    // item.
    _activeItems.push_back(icon);
    ChangeSprite(*icon, *item);
    UpdateButton();
}

void StorageUI::RemoveItem(Ref<Item> item) {
    const auto icon = FindIcon(*item);
    // The icon stays while another copy is held: with two copies, losing one changes nothing here,
    // and losing the second puts the icon away. Excluded items have no icon and end here too.
    if (icon == _activeItems.end() || Inventory().Has(item))
        return;
    PutAway(*icon);
    _activeItems.erase(icon);
    UpdateButton();
}

void StorageUI::DisplayItems() {
    for (const Ref<Item>& item : Inventory().Inventory)
        AddItem(item);
    // AddItem returns early for items that need no new icon, and an empty inventory never calls
    // it, so the button is refreshed here in any case.
    UpdateButton();
}

StorageUI::Icon StorageUI::SetItem(Ref<Item> item) {
    if (!item || IsExcluded(item) || FindIcon(*item) != _activeItems.end())
        return nullptr;
    // The pool grows by one only when it is empty, so the number of icons made never exceeds the
    // most that were shown at once.
    if (_itemsPool.empty())
        _itemsPool.emplace_back(Engine::Spawn(_itemTemplate->Owner(), &_itemsContainer->Owner()));
    const Icon icon = _itemsPool.back();
    _itemsPool.pop_back();
    icon->SetActive(true);
    // A reused icon would otherwise keep its old place in the row. Among 4 children it moves to
    // index 3, the last.
    icon->SetSiblingIndex(icon->Parent()->ChildCount() - 1);
    return icon;
}

void StorageUI::ChangeSprite(Engine::SceneObject& icon, const Item& item) {
    icon.SetName(item.Name());
    auto* image = icon.ChildCount() > 1 ? icon.Child(1).Find<Engine::Image>() : nullptr;
    if (!image)
        throw Engine::Error("_itemTemplate needs an Image on its second child");
    image->sprite = item.Sprite;
}

std::vector<StorageUI::Icon>::iterator StorageUI::FindIcon(const Item& item) {
    return std::ranges::find_if(_activeItems, [&](const Icon& icon) { return icon && icon->Name() == item.Name(); });
}

void StorageUI::PutAway(Icon icon) {
    if (!icon)
        return;
    icon->SetActive(false);
    _itemsPool.push_back(icon);
}

bool StorageUI::IsExcluded(Ref<Item> item) const {
    return std::ranges::find(_excludedItems, item) != _excludedItems.end();
}

void StorageUI::UpdateButton() {
    _buttonBag->SetActive(!IsEmpty());
}

} // namespace Quorvel
