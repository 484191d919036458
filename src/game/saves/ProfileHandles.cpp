/*
 * Lets content record and query progress on the current profile. Complete and ObtainBonus set a
 * flag and save at once, the Trigger methods only read those flags and raise the matching event,
 * and ProfileHandle passes reloading and saving on. The profile is fetched anew on each call and
 * not kept, so a change of profile needs no handling here.
 */
#include "game/saves/ProfileHandles.h"

#include "game/GameManager.h"
#include "game/saves/SaveManager.h"

namespace Quorvel {

void GameCompletionHandle::Describe(Engine::Type<GameCompletionHandle>& type) {
    type.Field("_ifFinishedGame", &GameCompletionHandle::_ifFinishedGame)
        .Field("_ifBonusObtained", &GameCompletionHandle::_ifBonusObtained)
        .Operation("Complete", &GameCompletionHandle::Complete)
        .Operation("ReachedGameLoop", &GameCompletionHandle::ReachedGameLoop)
        .Operation("ObtainBonus", &GameCompletionHandle::ObtainBonus)
        .Operation("TriggerFinishedEvent", &GameCompletionHandle::TriggerFinishedEvent)
        .Operation("TriggerBonusEvent", &GameCompletionHandle::TriggerBonusEvent);
}

SaveManager& GameCompletionHandle::Saver() {
    return *GameManager::Instance()->SaveSystem();
}

void GameCompletionHandle::Complete() {
    if (Profile* profile = Saver().CurrentProfile()) {
        profile->FinishedGame = true;
        Saver().SaveProfile();
    }
}

// Makes no profile check of its own. Play is left before the data is reset, so that the running
// game does not go on with cleared data.
void GameCompletionHandle::ReachedGameLoop() {
    GameManager::Instance()->ExitGame();
    Saver().ResetGameData();
}

void GameCompletionHandle::ObtainBonus() {
    Profile* profile = Saver().CurrentProfile();
    // A bonus already held returns early, so repeated calls neither log nor save again; Complete,
    // by contrast, saves each time.
    if (!profile || profile->ObtainedBonus)
        return;
    Engine::Log::Info("Obtained bonus scene !");
    profile->ObtainedBonus = true;
    Saver().SaveProfile();
}

void GameCompletionHandle::TriggerFinishedEvent() {
    // Raises again on each call while the flag is set.
    if (const Profile* profile = Saver().CurrentProfile(); profile && profile->FinishedGame)
        _ifFinishedGame.Raise();
}

void GameCompletionHandle::TriggerBonusEvent() {
    if (const Profile* profile = Saver().CurrentProfile(); profile && profile->ObtainedBonus)
        _ifBonusObtained.Raise();
}

void ProfileHandle::Describe(Engine::Type<ProfileHandle>& type) {
    type.Operation("ReloadProfile", &ProfileHandle::ReloadProfile)
        .Operation("SaveProfile", &ProfileHandle::SaveProfile);
}

void ProfileHandle::ReloadProfile() {
    GameManager::Instance()->LoadProfile();
}

void ProfileHandle::SaveProfile() {
    GameManager::Instance()->SaveSystem()->SaveProfile();
}

} // namespace Quorvel
