/*
 * Presents each newly obtained sticker with an image and a timeline, and can fire an editor event
 * once enough stickers are held. The collection's event leads to Trigger, which fills the image
 * and starts the director, and the director's stop leads to End, which hides the image and reports
 * the end.
 */
#include "game/core/StickerFeedback.h"

#include "game/GameManager.h"
#include "game/core/StickerCollection.h"
#include "game/util/DirectorExtension.h"

namespace Quorvel {

void StickerFeedback::Describe(Engine::Type<StickerFeedback>& type) {
    type.Base<Feedback>()
        .Field("_stickerImage", &StickerFeedback::_stickerImage)
        .Field("_clip", &StickerFeedback::_clip)
        .Field("_director", &StickerFeedback::_director);
}

void StickerFeedback::OnCreate() {
    GameManager::Instance()->Stickers()->ObtainedSticker.Add(this, &StickerFeedback::Trigger);
    _stickerImage->Owner().SetActive(false);
}

void StickerFeedback::Trigger(Engine::Ref<Sticker> sticker) {
    const auto show = [&] {
        _stickerImage->Owner().SetActive(true);
        _stickerImage->sprite = sticker->Sprite;
        _stickerImage->material = sticker->Material;
        // Subscribed before Play and for one stop only, so each showing brings its own call of
        // End.
        _director->Stopped.AddOnce(this, &StickerFeedback::End);
        _director->Play(_clip);
    };
    // With feedback switched off nothing plays and no stop would follow, so the end is reported
    // here, as it is when the showing fails.
    if (!FeedbackHandler::Enabled() || !Engine::Guarded(this, show))
        Ended.Raise();
}

void StickerFeedback::End() {
    if (!_director->IsPlaying()) // the end of one award may have started the next
        _stickerImage->Owner().SetActive(false);
    Ended.Raise();
}

void StickerFeedback::Skip() {
    DirectorExtension::SkipTimeline(*_director);
}

void StickerEvent::Describe(Engine::Type<StickerEvent>& type) {
    type.Field("_target", &StickerEvent::_target)
        .Field("_onTargetReached", &StickerEvent::_onTargetReached)
        .Operation("Check", &StickerEvent::Check);
}

void StickerEvent::Check() {
    // Raised at every check from the target upwards: with a target of 5, checks at 5 and at 6
    // stickers both raise it.
    if (GameManager::Instance()->Stickers()->ObtainedCount() >= _target)
        _onTargetReached.Raise();
}

} // namespace Quorvel
