/*
 * Keeps each album slot's tint in step with its status, and an owned slot in step with the
 * profile's collection. A page gathers its slots once, on creation, and on each enabling asks the
 * collection about each one's sticker. The answer goes to FollowCollection, which sets the status
 * and remembers what it was without the sticker. Every status change passes through SetStatus,
 * which also recolours the image.
 */
#include "game/screens/album/StickerSlots.h"

#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace {

constexpr Engine::Color _lockedColor{0, 0, 0, 0.2f}, _unclaimedColor{1, 1, 1, 1}, _ownedColor{1, 1, 1, 1};

}

void StickerUI::Describe(Engine::Type<StickerUI>& type) {
    type.Field("sticker", &StickerUI::sticker)
        .Field("status", &StickerUI::status)
        .Field("image", &StickerUI::image)
        .Property("Sticker", &StickerUI::GetSticker)
        .Property("Owned", &StickerUI::Owned)
        .Operation("UpdateGraphic", &StickerUI::UpdateGraphic)
        .Operation("SetOwned", &StickerUI::SetOwned)
        .Operation("SetUnclaimed", &StickerUI::SetUnclaimed);
}

void StickerUI::OnValidate() {
    if (!image)
        image = Owner().FindBelow<Engine::Image>(Engine::Inactive::Include);
    // Only an empty image is filled, so a sprite that is already set stays, together with its
    // material.
    if (image && sticker && !image->sprite) {
        image->sprite = sticker->Sprite;
        image->material = sticker->Material;
    }
}

void StickerUI::UpdateGraphic() {
    image->color = Owned() ? _ownedColor : status == Status::Unclaimed ? _unclaimedColor : _lockedColor;
}

void StickerUI::SetStatus(Status next) {
    _statusWithout.reset();
    status = next;
    UpdateGraphic();
}

// The remembered status outlives repeated calls: an Unclaimed slot told true twice is Owned and
// still remembers Unclaimed, so a later false brings Unclaimed back. With nothing remembered,
// false keeps the present status.
void StickerUI::FollowCollection(bool obtained) {
    const Status without = _statusWithout.value_or(status);
    SetStatus(obtained ? Status::Owned : without);
    // This has to follow SetStatus, which clears the remembered value. That clearing makes a
    // status set directly, as by SetUnclaimed, the new starting point.
    if (obtained)
        _statusWithout = without;
}

void StickerPageUI::Describe(Engine::Type<StickerPageUI>& type) {
    type.Operation("UpdateOwnership", &StickerPageUI::UpdateOwnership);
}

void StickerPageUI::OnCreate() {
    _stickerUIs = Owner().FindAllBelow<StickerUI>(Engine::Inactive::Include);
}

void StickerPageUI::OnEnable() {
    for (const Engine::Ref<StickerUI>& slot : _stickerUIs)
        UpdateOwnership(slot);
}

void StickerPageUI::UpdateOwnership(Engine::Ref<StickerUI> slot) {
    slot->FollowCollection(Collection().IsObtained(slot->GetSticker()->Id));
}

} // namespace Quorvel
