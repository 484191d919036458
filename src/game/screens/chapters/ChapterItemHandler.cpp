/*
 * Puts a chapter tile into one of four states: locked, unlocked, disabled or coming soon.
 * GeneralSetup fills in the name and picture from the catalogue, and ShowChapter switches the
 * parts of the tile on and off. The unlocked and disabled setups do both; the locked one only
 * switches parts, so its caller runs GeneralSetup first. Each setup states the visibility it
 * needs, so a tile can go from one state to another.
 */
#include "game/screens/chapters/ChapterItemHandler.h"

namespace Quorvel {

void ChapterItemHandler::Describe(Engine::Type<ChapterItemHandler>& type) {
    using Self = ChapterItemHandler;
    type.Field("_chapterData", &Self::_chapterData)
        .Field("_chapterDisplay", &Self::_chapterDisplay)
        .Field("_chapterName", &Self::_chapterName)
        .Field("_chapterBackground", &Self::_chapterBackground)
        .Field("_stickerHandler", &Self::_stickerHandler)
        .Field("_lock", &Self::_lock)
        .Field("_localizedString", &Self::_localizedString)
        .Field("_comingSoonDisplay", &Self::_comingSoonDisplay)
        .Operation("GeneralSetup", &Self::GeneralSetup)
        .Operation("SetName", &Self::SetName)
        .Operation("SetupLocked", &Self::SetupLocked)
        .Operation("SetupUnlocked", &Self::SetupUnlocked)
        .Operation("SetupDisable", &Self::SetupDisable)
        .Operation("SetupComingSoon", &Self::SetupComingSoon);
}

void ChapterItemHandler::GeneralSetup(int index) {
    const ChapterData::ChapterInfo& chapter = _chapterData->At(index);
    SetName(chapter.Name); // first, so that a translation replaces it
    _localizedString->SetString(chapter.LocalizedName);
    _chapterBackground->sprite = chapter.SelectionBackground;
}

void ChapterItemHandler::ShowChapter(bool locked, bool counted) {
    _chapterDisplay->SetActive(true);
    _comingSoonDisplay->SetActive(false);
    // The lock and the sticker view are components, so it is the objects they sit on that are
    // switched.
    _lock->Owner().SetActive(locked);
    _stickerHandler->Owner().SetActive(counted);
}

void ChapterItemHandler::SetupLocked() {
    ShowChapter(true, false);
}

void ChapterItemHandler::SetupUnlocked(int index, const std::vector<Engine::Ref<Sticker>>& stickers) {
    GeneralSetup(index);
    // The view gets its list before UpdateStickerView, which would otherwise work from the
    // previous chapter's stickers.
    _stickerHandler->Stickers = stickers;
    ShowChapter(false, true);
    _stickerHandler->UpdateStickerView();
}

void ChapterItemHandler::SetupDisable(int index) {
    GeneralSetup(index);
    ShowChapter(false, false);
    // Indices start at 0 and the log counts from 1, so index 0 is reported as chapter 1.
    Engine::Log::Info("Chapter {} is available but disabled...", index + 1);
}

void ChapterItemHandler::SetupComingSoon() {
    _chapterDisplay->SetActive(false);
    // The lock is switched off by itself here, since this state does not go through ShowChapter.
    _lock->Owner().SetActive(false);
    _comingSoonDisplay->SetActive(true);
}

} // namespace Quorvel
