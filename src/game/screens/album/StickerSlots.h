#pragma once

#include "engine/ui/Image.h"
#include "game/core/StickerCollection.h"

namespace Quorvel {

/// A sticker's place in the album: a shadow of it while it is locked.
class StickerUI final : public Engine::Component {
public:
    enum class Status { Locked, Unclaimed, Owned };

    static void Describe(Engine::Type<StickerUI>& type);

    Engine::Ref<Sticker> GetSticker() const { return sticker; }
    bool Owned() const { return status == Status::Owned; }

    void UpdateGraphic();
    void SetOwned() { SetStatus(Status::Owned); }
    void SetUnclaimed() { SetStatus(Status::Unclaimed); }
    /// Owned while the profile has the sticker. For one that lacks it, the slot is as it was before.
    void FollowCollection(bool obtained);

private:
    void OnValidate() override;
    void OnEnable() override { UpdateGraphic(); }
    void SetStatus(Status next);

    Engine::Ref<Sticker> sticker;
    Status status = Status::Locked;
    Engine::Ref<Engine::Image> image; // left out: the first on or below it
    std::optional<Status> _statusWithout;
};

/// A page of the album, which brings its slots up to date whenever it is shown.
class StickerPageUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<StickerPageUI>& type);

    void UpdateOwnership(Engine::Ref<StickerUI> slot);

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Engine::Ref<StickerUI>> _stickerUIs;
};

} // namespace Quorvel
