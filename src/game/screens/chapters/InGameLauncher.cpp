/*
 * Starts play from the menu, either in the saved scene or from the beginning. PlayGame builds a
 * list of scenes to try in order and hands it to EnterPlay; without a saved scene it turns to
 * PlayNewGame, which resets the game first. Both stop early when no profile is loaded.
 */
#include "game/screens/chapters/InGameLauncher.h"

#include "game/GameManager.h"
#include "game/core/SceneManager.h"
#include "game/screens/CurrentProfile.h"
#include "game/screens/chapters/PlayStart.h"

namespace Quorvel {

void InGameLauncher::Describe(Engine::Type<InGameLauncher>& type) {
    type.Field("_initialScene", &InGameLauncher::_initialScene)
        .Operation("PlayGame", &InGameLauncher::PlayGame)
        .Operation("PlayNewGame", &InGameLauncher::PlayNewGame);
}

void InGameLauncher::PlayGame() {
    if (!RequireLoadedProfile("play"))
        return;
    std::vector scenes{_initialScene};
    std::string previous;
    // Stays false if reading the saved scene fails, so a damaged entry leads to the first scene
    // without a reset.
    bool isNew = false;
    // A damaged entry is logged, and is no reason to start over.
    Engine::Guarded(this, [&] {
        const std::string saved = GameManager::Instance()->GetSavedScene();
        isNew = saved.empty();
        // The saved scene goes in front and the first scene stays as the fallback: saved B and
        // initial A give B, A. If both are the same, it is listed once.
        if (saved != _initialScene)
            scenes.insert(scenes.begin(), saved);
        Saver().LoadInto(SceneManager::PREVIOUS_SCENE_ID, previous);
    });
    if (isNew)
        return PlayNewGame();
    FadeOutMenuMusic();
    Engine::Log::Info("Continue game");
    StartRoutine(EnterPlay(std::move(scenes), previous));
}

void InGameLauncher::PlayNewGame() {
    if (!RequireLoadedProfile("play"))
        return;
    FadeOutMenuMusic();
    Engine::Log::Info("New game");
    GameManager::Instance()->NewGame();
    StartRoutine(EnterPlay({_initialScene}, {}));
}

} // namespace Quorvel
