#pragma once

#include "game/core/StickerCollection.h"
#include "game/toolkit/widgets/Gauges.h"
#include "game/toolkit/widgets/MultiTextSetter.h"

// How many stickers the profile has, shown anew whenever they are enabled.
namespace Quorvel {

/// As a share of all, in a gauge.
class StickerGauge final : public Engine::Component {
public:
    static void Describe(Engine::Type<StickerGauge>& type);

    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    Engine::Ref<UIGauge> _gauge;
};

/// In figures: of its own `Stickers`, or with `_useProfileData` of all.
class StickerViewHandler final : public Engine::Component {
public:
    static void Describe(Engine::Type<StickerViewHandler>& type);

    void UpdateStickerView();
    void Setup(int obtained);
    void Setup(int obtained, int max);

    std::vector<Engine::Ref<Sticker>> Stickers;

private:
    void OnEnable() override { UpdateStickerView(); }

    Engine::Ref<MultiTextSetter> _obtainedStickerCount, _maxStickerCount;
    bool _useProfileData = false, _onlyUpdateObtained = false;
};

} // namespace Quorvel
