#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// How the stickers and scenes of the earlier saves map to today's album and chapters.
namespace Quorvel::EarlierLayout {

/// The places in the album of the stickers that a collection's flags stand for; none for an unknown collection.
/// Bits beyond its size reach into the next ones.
std::vector<int> StickerIndexes(std::string_view collection, int flags);

struct ChapterStart {
    int index; // in the chapter catalogue
    const char* name;
};

/// `hasSticker` takes a sticker's id.
ChapterStart ChapterReached(std::string_view sceneId, const std::function<bool(std::string_view)>& hasSticker);

/// Whether an old profile's folder name can be today's profile's GUID and come back the same from the save:
/// well-formed UTF-8, not blank, a plain folder name, and not the one kept for new profiles on their way in.
bool CanNameProfile(std::string_view folder);

} // namespace Quorvel::EarlierLayout
