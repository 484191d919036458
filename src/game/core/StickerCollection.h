#pragma once

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/store/SaveAdapter.h"

namespace Quorvel {

class Sticker final : public Engine::Asset {
public:
    static void Describe(Engine::Type<Sticker>& type);

    std::string Id;
    Engine::Ref<Engine::Sprite> Sprite;
    Engine::Ref<Engine::Material> Material;
};

/// Which of the game's stickers the current profile has. An id that it does not know is an error.
class StickerCollection final : public Engine::Asset {
public:
    static constexpr const char* ID = "StickerCollection"; // its key in the save

    static void Describe(Engine::Type<StickerCollection>& type);

    const std::vector<Engine::Ref<Sticker>>& Stickers() const { return _availableStickers; }
    bool IsObtained(const std::string& stickerId) const;
    void Obtain(Engine::Ref<Sticker> sticker);
    int ObtainedCount() const;
    int ObtainableCount() const { return static_cast<int>(_collection.size()); }
    /// Nothing is obtained any more. No event.
    void Reset();
    /// Adds the stickers that a save from before their time lacks.
    void CheckIntegrity();

    Engine::Event<Engine::Ref<Sticker>> ObtainedSticker;

private:
    using Collection = std::map<std::string, bool>;

    void OnValidate() override;
    void OnLoad() override { CheckIntegrity(); }
    /// Keeps every flag that reads; throws afterwards, naming the ones that do not.
    void ReadCollection(const Engine::Value& saved);

    std::vector<Engine::Ref<Sticker>> _availableStickers;
    Collection _collection;
};

struct StickerCollectionSaveAdapter : Engine::SaveAdapter {
    StickerCollectionSaveAdapter() : SaveAdapter(Engine::TypeOf<StickerCollection>(), {"_collection"}) {}
};

} // namespace Quorvel
