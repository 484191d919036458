/*
 * Slides a five-tile window over the chapters and starts the one that is chosen. Enabling it
 * returns the window to the first tiles and sets each tile up from the catalogue record with the
 * same index. Choose stores the index and either starts at once or raises the confirmation event,
 * whose "yes" comes back through StartChosen.
 */
#include "game/screens/chapters/ChapterSelection.h"

#include "game/GameManager.h"
#include "game/screens/chapters/ChapterItemHandler.h"

namespace Quorvel {

void ChapterSelection::Describe(Engine::Type<ChapterSelection>& type) {
    type.Field("_chapterData", &ChapterSelection::_chapterData)
        .Field("_container", &ChapterSelection::_container)
        .Field("_checkpointLoader", &ChapterSelection::_checkpointLoader)
        .Field("_onConfirm", &ChapterSelection::_onConfirm)
        .Property("_displayIndex", &ChapterSelection::_displayIndex)
        .Operation("Navigate", &ChapterSelection::Navigate)
        .Operation("UpdateAvailabilityDisplay", &ChapterSelection::UpdateAvailabilityDisplay)
        .Operation("Choose", &ChapterSelection::Choose)
        .Operation("StartChosen", &ChapterSelection::StartChosen);
}

void ChapterSelection::OnEnable() {
    _displayIndex = SLOT_COUNT - 1;
    Navigate(0);
    UpdateAvailabilityDisplay();
}

void ChapterSelection::Navigate(int increment) {
    // The sum is taken in 64 bits, so a very large increment is clamped and does not overflow.
    const std::int64_t target = std::int64_t{_displayIndex} + increment;
    // The index names the last tile shown. With 8 chapters and the window ending at 6, an
    // increment of 3 gives 9, cut to 7, and tiles 3 to 7 show. Going from 5 by -3 gives 2, raised
    // to 4, and tiles 0 to 4 show.
    _displayIndex =
        static_cast<int>(target < SLOT_COUNT - 1 ? SLOT_COUNT - 1 : std::min<std::int64_t>(target, ChapterCount() - 1));
    for (int i = 0; std::cmp_less(i, _container->ChildCount()); ++i)
        _container->Child(i).SetActive(i > _displayIndex - SLOT_COUNT && i <= _displayIndex);
}

void ChapterSelection::UpdateAvailabilityDisplay() {
    for (int i = 0; std::cmp_less(i, _container->ChildCount()); ++i) {
        auto* tile = _container->Child(i).Find<ChapterItemHandler>();
        if (!tile)
            continue;
        // The count is tested first, because At throws for a tile beyond the catalogue. A chapter
        // without a scene is coming soon even if it is marked available.
        if (i >= ChapterCount() || _chapterData->At(i).LoadedScene.empty()) {
            tile->SetupComingSoon();
        } else if (_chapterData->At(i).Available) {
            tile->SetupUnlocked(i, _chapterData->At(i).CollectibleStickers);
        } else {
            tile->GeneralSetup(i);
            tile->SetupLocked();
        }
    }
}

void ChapterSelection::Choose(int index) {
    if (index >= ChapterCount())
        return;
    const ChapterData::ChapterInfo& chapter = _chapterData->At(index);
    if (!chapter.Available || chapter.LoadedScene.empty())
        return;
    // Stored before the branch, as StartChosen reads it on both paths, now or after the
    // confirmation.
    _chosen = index;
    if (_onConfirm.IsEmpty() || GameManager::Instance()->GetSavedScene().empty())
        StartChosen();
    else
        _onConfirm.Raise(chapter.SelectionBackground);
}

} // namespace Quorvel
