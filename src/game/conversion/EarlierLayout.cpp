/*
 * Translates sticker flags and scene ids of the earlier saves into album places and chapter
 * starts, using fixed tables. A collection's place in its table sets where its stickers begin in
 * the album, so the order and sizes of the rows matter as much as their names. A scene id first
 * becomes a small number, which an ordered list of rules then weighs together with the stickers
 * owned.
 */
#include "game/conversion/EarlierLayout.h"

#include "engine/host/Files.h"
#include "engine/ui/text/Unicode.h"
#include "game/saves/SaveManager.h"

#include <optional>

namespace Quorvel::EarlierLayout {

namespace {

using Row = std::pair<std::string_view, int>;

// With their sizes, in the album's order.
constexpr Row Collections[] = {{"1-0-House Stickers", 4},   {"1-1-Kitchen Stickers", 5}, {"1-2-Bedroom Stickers", 4},
                               {"1-3-Quorvel Stickers", 4}, {"1-4-Stones Stickers", 4},  {"1-5-Achy Stickers", 5},
                               {"1-6 Cactus Stickers", 2},  {"1-7 Salmon Stickers", 5},  {"1-8 Garden Stickers", 5},
                               {"1-9 Lake Stickers", 9},    {"1-11 Volcano Stickers", 4}};

constexpr Row SceneNumbers[] = {{"4932298929394231975", 3}, {"536594325861263222", 4},   {"2929265246463999914", 5},
                                {"1686968461523819468", 6}, {"4966612040548434063", 7},  {"7583564725710522903", 8},
                                {"2685713687653171563", 9}, {"1203006099139725638", 11}, {"934324207501437224", 12},
                                {"6347868359680563671", 13}};

constexpr std::string_view EpilogueSticker = "c6b5b37c-2f2c-4add-8a88-a24d21c1192b";
constexpr std::string_view FlowerSticker = "bf90a9b8-68d9-4b66-8bbb-da45604f0b94";
constexpr std::string_view DamSticker = "d09f616c-03a0-4879-9fa8-2bee9d9df96c";
constexpr std::string_view BridgeSticker = "808d36f5-4e5b-4449-8b86-8701364e0275";

// The positions of the set bits, lowest first: 13, binary 1101, gives 0, 2 and 3. Zero or a
// negative flag gives none.
std::vector<int> GetIndexesFromIntFlag(int flag) {
    std::vector<int> bits;
    for (int bit = 0; flag > 0; ++bit, flag >>= 1)
        if (flag & 1)
            bits.push_back(bit);
    return bits;
}

// Adds up the sizes of the collections before the one sought: "1-2-Bedroom Stickers" begins at 4 +
// 5 = 9. The name has to match exactly.
std::optional<int> DetermineMinStickerIndex(std::string_view collection) {
    int first = 0;
    for (const auto& [name, size] : Collections) {
        if (name == collection)
            return first;
        first += size;
    }
    return std::nullopt;
}

// An unknown scene gives 0, which no rule in ChapterReached asks for, so that only stickers can
// then decide.
int SceneNumber(std::string_view sceneId) {
    for (const auto& [id, number] : SceneNumbers)
        if (id == sceneId)
            return number;
    return 0;
}

} // namespace

bool CanNameProfile(std::string_view folder) {
    return !Engine::Unicode::IsBlank(folder) && Engine::IsPlainName(folder) && folder != SaveManager::StagingName;
}

// "1-2-Bedroom Stickers" with flags 5 has bits 0 and 2 set, and so gives 9 and 11.
std::vector<int> StickerIndexes(std::string_view collection, int flags) {
    std::vector<int> indexes;
    if (const auto first = DetermineMinStickerIndex(collection))
        for (const int bit : GetIndexesFromIntFlag(flags))
            indexes.push_back(*first + bit);
    return indexes;
}

ChapterStart ChapterReached(std::string_view sceneId, const std::function<bool(std::string_view)>& hasSticker) {
    const int scene = SceneNumber(sceneId);
    // The first match wins, so the order is part of the rules: scene 6 with the flower sticker has
    // to be tested before plain scene 6, or it would give chapter 3 in place of 8. Likewise the
    // dam sticker outranks scene 9. Scene 8 with none of these stickers matches nothing and falls
    // through to the prolog.
    const std::pair<bool, ChapterStart> rules[] = {
        {scene == 13 || hasSticker(EpilogueSticker), {10, "epilogue"}},
        {scene == 11 || scene == 12, {9, "volcano"}},
        {scene == 6 && hasSticker(FlowerSticker), {8, "flower opening"}},
        {hasSticker(DamSticker), {7, "the dam"}},
        {scene == 8 && hasSticker(BridgeSticker), {5, "musical bridge"}},
        {scene == 9, {6, "lava lake"}},
        {scene == 3 || scene == 4, {1, "awakening"}},
        {scene == 5, {2, "achy forest"}},
        {scene == 6, {3, "mr cactus"}},
        {scene == 7, {4, "salmon party"}},
    };
    for (const auto& [matches, start] : rules)
        if (matches)
            return start;
    return {0, "prolog"};
}

} // namespace Quorvel::EarlierLayout
