/*
 * Turns the sticker collection's counts into a gauge value and into text. Both components ask the
 * collection afresh on each update and keep no count of their own, so a change made while they are
 * enabled shows only at the next update.
 */
#include "game/screens/album/StickerCounters.h"

#include "game/screens/CurrentProfile.h"

#include <algorithm>

namespace Quorvel {

void StickerGauge::Describe(Engine::Type<StickerGauge>& type) {
    type.Field("_gauge", &StickerGauge::_gauge).Operation("Refresh", &StickerGauge::Refresh);
}

void StickerGauge::Refresh() {
    // With 10 of 40 stickers the gauge gets 0.25. The floor of 1 keeps an empty collection from
    // dividing by zero, and the casts come before the division, which would otherwise drop the
    // fraction.
    _gauge->SetValue(static_cast<float>(Collection().ObtainedCount()) /
                     static_cast<float>(std::max(Collection().ObtainableCount(), 1)));
}

void StickerViewHandler::Describe(Engine::Type<StickerViewHandler>& type) {
    using Self = StickerViewHandler;
    type.Field("Stickers", &Self::Stickers)
        .Field("_obtainedStickerCount", &Self::_obtainedStickerCount)
        .Field("_maxStickerCount", &Self::_maxStickerCount)
        .Field("_useProfileData", &Self::_useProfileData)
        .Field("_onlyUpdateObtained", &Self::_onlyUpdateObtained)
        .Operation("UpdateStickerView", &Self::UpdateStickerView)
        .Operation("Setup", [](Self& self, int obtained) { self.Setup(obtained); })
        .Operation("Setup", [](Self& self, int obtained, int max) { self.Setup(obtained, max); });
}

void StickerViewHandler::UpdateStickerView() {
    const StickerCollection& collection = Collection();
    const auto isObtained = [&](Engine::Ref<Sticker> sticker) { return collection.IsObtained(sticker->Id); };
    const int obtained =
        _useProfileData ? collection.ObtainedCount() : static_cast<int>(std::ranges::count_if(Stickers, isObtained));
    // The total's text is then left as it stands, and its widget is not touched.
    if (_onlyUpdateObtained)
        Setup(obtained);
    else
        Setup(obtained, _useProfileData ? collection.ObtainableCount() : static_cast<int>(Stickers.size()));
}

void StickerViewHandler::Setup(int obtained) {
    _obtainedStickerCount->SetText(std::to_string(obtained));
}

void StickerViewHandler::Setup(int obtained, int max) {
    Setup(obtained);
    _maxStickerCount->SetText(std::to_string(max));
}

} // namespace Quorvel
