#include "game/conversion/EarlierLayout.h"

#include "engine/core/Log.h"
#include "engine/host/Files.h"
#include "engine/ui/text/Unicode.h"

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

std::vector<int> GetIndexesFromIntFlag(int flag) {
    std::vector<int> bits;
    for (int bit = 0; flag > 0; ++bit, flag >>= 1)
        if (flag & 1)
            bits.push_back(bit);
    return bits;
}

std::optional<int> DetermineMinStickerIndex(std::string_view collection) {
    int first = 0;
    for (const auto& [name, size] : Collections) {
        if (name == collection)
            return first;
        first += size;
    }
    return std::nullopt;
}

int SceneNumber(std::string_view sceneId) {
    for (const auto& [id, number] : SceneNumbers)
        if (id == sceneId)
            return number;
    return 0;
}

/// The length of the well-formed UTF-8 character at the start of a text that is not empty, or 0 when there is none:
/// no stray or missing continuation bytes, no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i, low = 0x80, high = 0xBF)
        if (byte(i) < low || byte(i) > high)
            return 0;
    return length;
}

} // namespace

bool CanNameProfile(std::string_view folder) {
    for (std::size_t offset = 0; offset < folder.size();) {
        const std::size_t length = CharacterLength(folder.substr(offset));
        if (length == 0)
            return false;
        offset += length;
    }
    return !Engine::Unicode::IsBlank(folder) && Engine::IsPlainName(folder);
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = CharacterLength(text.substr(offset));
        if (length == 0)
            printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[offset++]));
        else
            printable += text.substr(offset, length);
        offset += length;
    }
    return printable;
}

std::vector<int> StickerIndexes(std::string_view collection, int flags) {
    std::vector<int> indexes;
    if (const auto first = DetermineMinStickerIndex(collection))
        for (const int bit : GetIndexesFromIntFlag(flags))
            indexes.push_back(*first + bit);
    return indexes;
}

ChapterStart ChapterReached(std::string_view sceneId, const std::function<bool(std::string_view)>& hasSticker) {
    const int scene = SceneNumber(sceneId);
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
