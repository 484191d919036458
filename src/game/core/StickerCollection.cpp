/*
 * Tracks which stickers a profile has as a map from sticker id to an obtained flag. Loading
 * replaces that map and then gives each available sticker that is missing from it an unobtained
 * entry, so look-ups and counts need only the map. Obtaining a sticker sets its flag and then
 * tells the listeners, while a reset clears the flags silently. An id must therefore be in the map
 * before anyone asks for it.
 */
#include "game/core/StickerCollection.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Quorvel {

void Sticker::Describe(Engine::Type<Sticker>& type) {
    type.Field("Id", &Sticker::Id).Field("Sprite", &Sticker::Sprite).Field("Material", &Sticker::Material);
}

void StickerCollection::Describe(Engine::Type<StickerCollection>& type) {
    type.Field("_availableStickers", &StickerCollection::_availableStickers)
        .Property("_collection", &StickerCollection::_collection, &StickerCollection::ReadCollection)
        .Property("Stickers", &StickerCollection::Stickers)
        .Property("ObtainedCount", &StickerCollection::ObtainedCount)
        .Property("ObtainableCount", &StickerCollection::ObtainableCount)
        .Operation("Obtain", &StickerCollection::Obtain)
        .Operation("Reset", &StickerCollection::Reset)
        .Operation("CheckIntegrity", &StickerCollection::CheckIntegrity);
}

void StickerCollection::OnValidate() {
    // CheckIntegrity reads the id of each entry without testing it, so an empty one has to be
    // refused here.
    if (std::count(_availableStickers.begin(), _availableStickers.end(), Engine::Ref<Sticker>()) > 0)
        throw Engine::Error("_availableStickers holds an empty entry");
}

bool StickerCollection::IsObtained(const std::string& stickerId) const {
    const auto found = _collection.find(stickerId);
    if (found == _collection.end())
        throw Engine::Error("The sticker '{}' is not in the collection", stickerId);
    return found->second;
}

void StickerCollection::Obtain(Engine::Ref<Sticker> sticker) {
    // This throws for an unknown id, so the assignment below can only change an entry and not add
    // one. A sticker already held raises no second event.
    if (IsObtained(sticker->Id))
        return;
    // Set before the event is raised, so that a listener asking for ObtainedCount already finds
    // the new sticker counted.
    _collection[sticker->Id] = true;
    Engine::Log::Info("You obtained the <b><color=purple>{}</color></b> sticker ! <b>٩(๑･ิᴗ･ิ)۶</b>", sticker->Name());
    ObtainedSticker.Raise(sticker);
}

int StickerCollection::ObtainedCount() const {
    return static_cast<int>(
        std::count_if(_collection.begin(), _collection.end(), [](const auto& entry) { return entry.second; }));
}

void StickerCollection::Reset() {
    // The keys stay, so IsObtained still knows each id and ObtainableCount does not change.
    for (auto& entry : _collection)
        entry.second = false;
}

void StickerCollection::ReadCollection(const Engine::Value& saved) {
    // Each flag is read on its own: a damaged one costs only its sticker, which is then not obtained.
    Collection collection;
    std::vector<std::string> damaged;
    for (std::size_t i = 0; i < saved.Keys().size(); ++i) {
        if (saved[i].GetKind() == Engine::Value::Kind::Bool)
            collection[saved.Keys()[i]] = saved[i].AsBool();
        else
            damaged.push_back(saved.Keys()[i]);
    }
    _collection = std::move(collection);
    // A damaged flag was left out of the new map, and this puts its sticker back as not obtained
    // if it is still available. It has to come before the throws below.
    CheckIntegrity();
    if (damaged.size() == 1)
        throw Engine::Error("{}: expected true or false", damaged.front());
    // With three damaged flags the message names the first and says "and 2 more".
    if (!damaged.empty())
        throw Engine::Error("{} and {} more: expected true or false", damaged.front(), damaged.size() - 1);
}

void StickerCollection::CheckIntegrity() {
    for (const Engine::Ref<Sticker>& sticker : _availableStickers)
        _collection.try_emplace(sticker->Id, false);
}

} // namespace Quorvel
