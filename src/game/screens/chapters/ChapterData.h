#pragma once

#include "engine/locale/Localized.h"
#include "game/core/StickerCollection.h"
#include "game/graphs/InteractionContainer.h"

namespace Quorvel {

/// The chapter catalogue. A record's place in it is the chapter's checkpoint index.
class ChapterData final : public Engine::Asset {
public:
    struct ChapterInfo {
        static void Describe(Engine::Type<ChapterInfo>& type);

        std::string Name;
        Engine::LocalizedString LocalizedName;
        bool Available = false;
        std::vector<Engine::Ref<Sticker>> CollectibleStickers;
        Engine::Ref<Engine::Sprite> SelectionBackground;
        std::string LoadedScene, PreviousScene;  // paths
        Engine::Ref<InteractionContainer> Setup; // may be absent
    };

    static void Describe(Engine::Type<ChapterData>& type);

    const std::vector<ChapterInfo>& Data() const { return _data; }
    /// Throws for an index outside the catalogue.
    const ChapterInfo& At(int index) const;

private:
    std::vector<ChapterInfo> _data;
};

} // namespace Quorvel
