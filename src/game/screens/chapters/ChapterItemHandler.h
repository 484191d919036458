/*
 * Declares the tile that a chapter list fills by catalogue index and then puts into one state at a
 * time.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "game/screens/album/StickerCounters.h"
#include "game/screens/chapters/ChapterData.h"

namespace Quorvel {

/// One chapter's tile.
class ChapterItemHandler final : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterItemHandler>& type);

    /// Its name and its picture.
    void GeneralSetup(int index);
    void SetName(const std::string& localizedName) { _chapterName->SetText(localizedName); }

    // Takes no index and leaves name and picture alone; call GeneralSetup before it.
    void SetupLocked();
    void SetupUnlocked(int index, const std::vector<Engine::Ref<Sticker>>& stickers);
    // Shows the chapter with neither lock nor sticker view.
    void SetupDisable(int index);
    void SetupComingSoon();

private:
    // `counted` decides whether the sticker view is shown.
    void ShowChapter(bool locked, bool counted);

    Engine::Ref<ChapterData> _chapterData;
    Engine::Ref<Engine::SceneObject> _chapterDisplay;
    Engine::Ref<Engine::Label> _chapterName;
    Engine::Ref<Engine::Image> _chapterBackground;
    Engine::Ref<StickerViewHandler> _stickerHandler;
    Engine::Ref<Engine::Image> _lock;
    // Its text comes after the plain name, which remains the fallback.
    Engine::Ref<Engine::LocalizedLabel> _localizedString;
    Engine::Ref<Engine::SceneObject> _comingSoonDisplay;
};

} // namespace Quorvel
