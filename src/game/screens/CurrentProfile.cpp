/*
 * Reaches the save manager and the sticker collection through the game manager, and loads a
 * selected profile into the game on demand. The game manager must exist before any call.
 */
#include "game/screens/CurrentProfile.h"

#include "game/GameManager.h"

namespace Quorvel {

SaveManager& Saver() {
    return *GameManager::Instance()->SaveSystem();
}

StickerCollection& Collection() {
    return *GameManager::Instance()->Stickers();
}

Profile* RequireLoadedProfile(std::string_view purpose) {
    if (!Saver().CurrentProfile())
        Engine::Log::Warning("No profile is selected to {} for", purpose);
    else if (!GameManager::Instance()->IsProfileLoaded())
        GameManager::Instance()->LoadProfile();
    return Saver().CurrentProfile();
}

} // namespace Quorvel
