/*
 * Runs each scene load as a routine: cover the screen, build the scene, raise SceneUnload, wait
 * for the load to end, raise SceneLoaded, lift the cover. Only a single load with an occluder is
 * covered. Loads may overlap, since nothing makes a second one wait.
 */
#include "game/core/SceneManager.h"

#include "game/core/Occluder.h"

namespace Quorvel {

using Engine::LoadMode;

namespace {

/// A cover that fails does not keep the scene from changing.
Engine::Routine Cover(Engine::Routine fade) {
    try {
        co_await std::move(fade);
    } catch (const Engine::Error& failure) {
        Engine::Log::Error("The screen cover failed: {}", failure.what());
    }
}

} // namespace

void SceneManager::Describe(Engine::Type<SceneManager>& type) {
    type.Field("_occluder", &SceneManager::_occluder)
        .Field("_previousScene", &SceneManager::_previousScene)
        .Property("PreviousScene", &SceneManager::PreviousScene, &SceneManager::SetPreviousScene)
        .Property("IsLoading", &SceneManager::IsLoading)
        .Property("ActiveScene", [](SceneManager&) { return Engine::Service<Engine::Scenes>().Active().Path(); })
        .Operation("Load", &SceneManager::Load)
        .Operation("Load", [](SceneManager& manager, const std::string& sceneName) { manager.Load(sceneName); })
        .Operation("UnloadAdditive", &SceneManager::UnloadAdditive);
}

void SceneManager::Load(const std::string& sceneName, LoadMode mode) {
    StartRoutine(LoadRoutine(sceneName, mode));
}

void SceneManager::UnloadAdditive(const std::string& sceneName) {
    auto& scenes = Engine::Service<Engine::Scenes>();
    if (Engine::Scene* scene = scenes.Find(sceneName))
        scenes.Unload(*scene);
    else
        Engine::Log::Warning("You are trying to unload {} but the scene isn't loaded", sceneName);
}

void SceneManager::OnNextUnload(const Engine::Object* owner, std::function<void()> handler) {
    _oneShots.push_back(SceneUnload.AddOnce(owner, std::move(handler)));
}

// The name is taken by value because the routine outlives the call that started it.
Engine::Routine SceneManager::LoadRoutine(std::string sceneName, LoadMode mode) {
    auto& scenes = Engine::Service<Engine::Scenes>();
    const bool covered = mode == LoadMode::Single && _occluder;
    // A count, not a flag: when one of two overlapping loads ends it goes from 2 to 1, and
    // IsLoading stays true.
    ++_loadsUnderWay;
    if (covered)
        co_await Cover(_occluder->FadeIn());

    // Built before anything is announced, so that a broken scene leaves the game and its save as they were.
    const auto load = scenes.Load(sceneName, mode);
    // Emptied here, so that a handler added from now on belongs to a later load.
    const std::vector<Engine::HandlerId> oneShots = std::exchange(_oneShots, {});
    if (!scenes.Build(*load)) {
        for (const Engine::HandlerId handler : oneShots)
            SceneUnload.Remove(handler);
    } else {
        // Read while the old scene is still active, and before the event, so that its handlers see
        // the new value.
        _previousScene = scenes.Active().Path();
        Engine::Guarded(this, [&] { SceneUnload.Raise(); });
        while (!load->IsOver())
            co_await Engine::NextFrame();
        // Set first, so that SceneLoaded handlers can ask for this load's mode.
        _loadedMode = mode;
        Engine::Guarded(this, [&] { SceneLoaded.Raise(sceneName); });
    }

    // A failed load gets here too, so the cover lifts again. The occluder is checked anew, since
    // it may have gone during the load.
    if (covered && _occluder)
        co_await Cover(_occluder->FadeOut());
    --_loadsUnderWay;
}

} // namespace Quorvel
