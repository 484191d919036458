/*
 * Describes the chapter records to the engine and gives checked access to them by index.
 */
#include "game/screens/chapters/ChapterData.h"

namespace Quorvel {

void ChapterData::ChapterInfo::Describe(Engine::Type<ChapterInfo>& type) {
    type.Field("Name", &ChapterInfo::Name)
        .Field("LocalizedName", &ChapterInfo::LocalizedName)
        .Field("Available", &ChapterInfo::Available)
        .Field("CollectibleStickers", &ChapterInfo::CollectibleStickers)
        .Field("SelectionBackground", &ChapterInfo::SelectionBackground)
        .Field("LoadedScene", &ChapterInfo::LoadedScene)
        .Field("PreviousScene", &ChapterInfo::PreviousScene)
        .Field("Setup", &ChapterInfo::Setup);
}

void ChapterData::Describe(Engine::Type<ChapterData>& type) {
    type.Field("_data", &ChapterData::_data).Property("Data", &ChapterData::Data);
}

// Valid indices run from 0 to the record count less one: with 5 records, 4 is accepted, while 5
// and -1 throw. The reference points into the catalogue's own vector, so it holds only as long as
// that vector is unchanged.
const ChapterData::ChapterInfo& ChapterData::At(int index) const {
    if (index < 0 || index >= std::ssize(_data))
        throw Engine::Error("There is no chapter {} among the {} of '{}'", index, _data.size(), Name());
    return _data[static_cast<std::size_t>(index)];
}

} // namespace Quorvel
