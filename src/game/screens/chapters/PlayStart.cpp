/*
 * Fades out the menu music and carries the game from the menus into a scene. EnterPlay tries its
 * scenes in turn, and the unload callback marks the point at which play is entered.
 */
#include "game/screens/chapters/PlayStart.h"

#include "game/GameManager.h"
#include "game/core/SceneManager.h"
#include "game/sound/SoundManager.h"

namespace Quorvel {

namespace {

constexpr float MusicFade = 1; // seconds

}

void FadeOutMenuMusic() {
    if (const auto sound = GameManager::Instance()->SoundSystem())
        sound->StopMusic(MusicFade);
}

// Both parameters are taken by value because the routine suspends between frames and outlives its
// caller's arguments.
Engine::Routine EnterPlay(std::vector<std::string> scenes, std::string previousScene) {
    const auto game = GameManager::Instance();
    const auto sceneSystem = game->SceneSystem();
    const auto sound = game->SoundSystem();
    const auto music = sound ? sound->ActiveMusicClip() : nullptr;
    // Shared with the callbacks, which set it while the routine waits; a finished load that left
    // it false means the next scene is tried.
    const auto entered = std::make_shared<bool>(false);

    for (const std::string& scene : scenes) {
        sceneSystem->OnNextUnload(game.Get(), [game, previousScene, entered] {
            *entered = true;
            game->EnterGame();
            game->SceneSystem()->SetPreviousScene(previousScene);
        });
        sceneSystem->Load(scene);
        while (sceneSystem->IsLoading() && !*entered)
            co_await Engine::NextFrame();
        if (*entered)
            co_return;
    }
    if (music)
        sound->PlayMusic(music, false, MusicFade);
}

} // namespace Quorvel
