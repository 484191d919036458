/*
 * Drives the reward marks for a finished game: Refresh compares the profile with the sticker
 * count, updates the marks and starts at most one timeline. When that timeline stops, Recheck
 * calls Refresh again, so the bonus mark's entrance leads on to a notification. The notified
 * reward stays pending until RevealReward grants it and records it in the profile. Progress is
 * reached through Own, which ties it to the current profile.
 */
#include "game/screens/album/StickerGaugeBehaviour.h"

#include "game/GameManager.h"
#include "game/core/Rarodo.h"
#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace {

void Show(Engine::Ref<Engine::RectTransform> marker, bool shown) {
    if (marker)
        marker->Owner().SetActive(shown);
}

} // namespace

void StickerGaugeBehaviour::Describe(Engine::Type<StickerGaugeBehaviour>& type) {
    using Self = StickerGaugeBehaviour;
    type.Field("_bonusMarker", &Self::_bonusMarker)
        .Field("_platiniumMarker", &Self::_platiniumMarker)
        .Field("_notificationMarker", &Self::_notificationMarker)
        .Field("_notificationTl", &Self::_notificationTl)
        .Field("_bonusMarkerDisplayTl", &Self::_bonusMarkerDisplayTl)
        .Field("_platiniumTl", &Self::_platiniumTl)
        .Field("_particleSystem", &Self::_particleSystem)
        .Field("_onlyVisualUpdate", &Self::_onlyVisualUpdate)
        .Field("_onObtainBonus", &Self::_onObtainBonus)
        .Field("_onObtainPlatinium", &Self::_onObtainPlatinium)
        .Property(
            "_40markerVisible", [](Self& self) { return self.Own()._40markerVisible; },
            [](Self& self, bool visible) { self.Own()._40markerVisible = visible; })
        .Property(
            "_notificationVisible", [](Self& self) { return self.Own()._notificationVisible; },
            [](Self& self, bool visible) { self.Own()._notificationVisible = visible; })
        .Property("_busy", &Self::_busy)
        .Operation("Refresh", &Self::Refresh)
        .Operation("RevealReward", &Self::RevealReward)
        .Operation("DisplayNotification", &Self::DisplayNotification)
        .Operation("ObtainBonus", &Self::ObtainBonus)
        .Operation("ObtainPlatinium", &Self::ObtainPlatinium);
}

StickerGaugeBehaviour::Progress& StickerGaugeBehaviour::Own() {
    if (_progress.guid != Saver().ProfileGuid()) {
        // Naming only the guid puts both flags back to false and the pending reward to null.
        _progress = {Saver().ProfileGuid()};
        Show(_platiniumMarker, true);
        Show(_bonusMarker, false);
        Show(_notificationMarker, false);
    }
    return _progress;
}

void StickerGaugeBehaviour::Refresh() {
    if (!GameManager::Instance()->IsProfileLoaded())
        return;
    const Profile& profile = Saver().RequireProfile();
    if (!profile.FinishedGame) {
        // An empty guid makes Own take this for another profile's progress, so it resets the marks
        // as well.
        _progress = {};
        Own();
        return Saver().SaveSceneData();
    }
    // Own comes before the marks are touched: on a change of profile it shows the platinum mark
    // again, which would undo the hiding below.
    const bool notified = Own()._notificationVisible;
    if (profile.ObtainedPlatinium)
        Show(_platiniumMarker, false);
    if (profile.ObtainedBonus)
        Show(_bonusMarker, false);
    else if (!ShowBonusMark())
        return;
    if (_onlyVisualUpdate)
        return;
    Show(_notificationMarker, notified);
    if (!_busy)
        NotifyRewards(profile);
}

bool StickerGaugeBehaviour::ShowBonusMark() {
    if (Own()._40markerVisible || _onlyVisualUpdate) {
        Show(_bonusMarker, true);
    } else if (!_busy) {
        PlayThenRecheck(_bonusMarkerDisplayTl);
        // Saved at once, so the entrance is not played again on a later visit; from then on the
        // mark is simply shown.
        Own()._40markerVisible = true;
        Saver().SaveSceneData();
        return false;
    }
    return true;
}

void StickerGaugeBehaviour::NotifyRewards(const Profile& profile) {
    const int count = Collection().ObtainedCount();
    // With 60 of 60 stickers and neither reward obtained, the bonus goes first; a Refresh after it
    // is granted then finds the platinum due.
    const bool bonus = !profile.ObtainedBonus && count >= BonusCount;
    if (!bonus && (profile.ObtainedPlatinium || count != Collection().ObtainableCount()))
        return;
    // Set even when the notification is already up: after a load the flag may be true while the
    // reward, which is not saved, is still null.
    Own().ApplyReward = bonus ? &StickerGaugeBehaviour::ObtainBonus : &StickerGaugeBehaviour::ObtainPlatinium;
    if (Own()._notificationVisible)
        return;
    if (!bonus)
        Show(_notificationMarker, true);
    Show(bonus ? _bonusMarker : _platiniumMarker, false);
    DisplayNotification();
}

void StickerGaugeBehaviour::DisplayNotification() {
    PlayThenRecheck(_notificationTl);
    Own()._notificationVisible = true;
    Saver().SaveSceneData();
}

void StickerGaugeBehaviour::PlayThenRecheck(Engine::Ref<Engine::Timeline> timeline) {
    Rarodo::Only()->PlayTimeline(timeline).Stopped.Add(this, &StickerGaugeBehaviour::Recheck);
    _busy = true;
}

void StickerGaugeBehaviour::Recheck(Engine::TimelineDirector& player) {
    // Each play adds the listener anew, so it is taken off here; left on, it would answer later
    // stops of the same player too.
    player.Stopped.Remove(this, &StickerGaugeBehaviour::Recheck);
    _busy = false;
    // Once the album is closed, what is due waits until it is opened again.
    if (IsRunning())
        Refresh();
}

void StickerGaugeBehaviour::RevealReward() {
    Own()._notificationVisible = false;
    // The reward is cleared before it runs, so a second reveal grants nothing and only hides the
    // notification.
    if (const Reward reward = std::exchange(Own().ApplyReward, nullptr))
        (this->*reward)();
    Show(_notificationMarker, false);
    Saver().SaveSceneData();
}

void StickerGaugeBehaviour::ObtainBonus() {
    Engine::Log::Info("Obtained bonus scene !");
    Saver().RequireProfile().ObtainedBonus = true;
    // This reaches the cached copy only, not yet the disk.
    Saver().SaveProfile();
    _onObtainBonus.Raise();
}

void StickerGaugeBehaviour::ObtainPlatinium() {
    Engine::Log::Info("Obtained platinium profile !");
    Saver().RequireProfile().ObtainedPlatinium = true;
    Saver().SaveProfile();
    StartRoutine(TriggerPlatinium());
    Rarodo::Only()->PlayTimeline(_platiniumTl);
}

Engine::Routine StickerGaugeBehaviour::TriggerPlatinium() {
    // The wait runs from the grant, not from the end of the platinum timeline, and is zero without
    // a particle system.
    co_await Engine::Seconds(_particleSystem ? _particleSystem->Duration() : 0);
    _onObtainPlatinium.Raise();
}

} // namespace Quorvel
