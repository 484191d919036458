/*
 * Orders overlapping cards by their distance from the selected one. Collecting the cards
 * subscribes the sorting to each one's `Selected` event, so that selecting a card leads through
 * `UpdateSelection` and `UpdateOrder` to a new canvas order for all of them. Selecting a card does
 * not unselect another, so whoever moves the selection has to do both.
 */
#include "game/toolkit/layouts/PyramidSorting.h"

#include <algorithm>

namespace Quorvel {

void SortableSelectable::Describe(Engine::Type<SortableSelectable>& type) {
    type.Field("orderingOffset", &SortableSelectable::orderingOffset)
        .Field("OnSelect", &SortableSelectable::OnSelect)
        .Field("OnDeselect", &SortableSelectable::OnDeselect)
        .Property("IsSelected", &SortableSelectable::IsSelected)
        .Operation("Select", &SortableSelectable::Select)
        .Operation("Unselect", &SortableSelectable::Unselect)
        .Operation("SetOrder", &SortableSelectable::SetOrder);
}

// The flag is set before the events go out, because the sorting answers `Selected` by reading
// `IsSelected` on its cards.
void SortableSelectable::Select() {
    isSelected = true;
    Selected.Raise();
    OnSelect.Raise();
}

void SortableSelectable::Unselect() {
    isSelected = false;
    Deselected.Raise();
    OnDeselect.Raise();
}

void SortableSelectable::SetOrder(int order) {
    if (!canvas) // a card that was never active has not been created
        canvas = Owner().Find<Engine::Canvas>();
    canvas->SetOrder(order + orderingOffset);
}

void PyramidSorting::Describe(Engine::Type<PyramidSorting>& type) {
    type.Property("Count", &PyramidSorting::Count)
        .Operation("UpdateSelectables", &PyramidSorting::UpdateSelectables)
        .Operation("UpdateSelection", &PyramidSorting::UpdateSelection)
        .Operation("UpdateOrder", &PyramidSorting::UpdateOrder);
}

// The old subscriptions go first; a card that is still a child would otherwise call
// `UpdateSelection` twice for each selection.
void PyramidSorting::UpdateSelectables() {
    for (const auto& card : selectables)
        if (card)
            card->Selected.RemoveAll(this);
    selectables.clear();
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        if (auto* card = Owner().Child(i).Find<SortableSelectable>()) {
            selectables.emplace_back(card);
            card->Selected.Add(this, &PyramidSorting::UpdateSelection);
        }
    }
    UpdateSelection();
}

// With several cards selected the lowest index wins, and with none the first card stands in for
// it.
void PyramidSorting::UpdateSelection() {
    const auto selected =
        std::ranges::find_if(selectables, [](const auto& card) { return card && card->IsSelected(); });
    UpdateOrder(selected == selectables.end() ? 0 : static_cast<int>(selected - selectables.begin()));
}

// Five cards with index 1 selected get 4, 5, 4, 3, 2, before their own offsets. Two cards equally
// far from the selected one share an order.
void PyramidSorting::UpdateOrder(int selectedIndex) {
    for (int i = 0; i < Count(); ++i)
        if (selectables[i])
            selectables[i]->SetOrder(Count() - std::abs(selectedIndex - i));
}

} // namespace Quorvel
