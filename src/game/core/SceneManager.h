#pragma once

#include "engine/scene/Scenes.h"

namespace Quorvel {

class Occluder;

/// Loads scenes, a single one behind the cover, and announces each load before and after.
class SceneManager final : public Engine::Component {
public:
    // Keys of the save.
    static constexpr const char* CURRENT_SCENE_ID = "CurrentScene";
    static constexpr const char* PREVIOUS_SCENE_ID = "PreviousScene";

    static void Describe(Engine::Type<SceneManager>& type);

    /// By name or path. A scene that cannot be loaded is logged, and neither event is raised.
    void Load(const std::string& sceneName, Engine::LoadMode mode = Engine::LoadMode::Single);
    void UnloadAdditive(const std::string& sceneName);

    /// The path of the scene that was active when the last load began.
    const std::string& PreviousScene() const { return _previousScene; }
    void SetPreviousScene(const std::string& path) { _previousScene = path; }
    /// From `Load` until the cover has lifted.
    bool IsLoading() const { return _loadsUnderWay > 0; }
    /// Of the load that `SceneLoaded` last announced.
    Engine::LoadMode LoadedMode() const { return _loadedMode; }

    /// Adds a handler to `SceneUnload` for the next load only. If that load fails, it never runs.
    void OnNextUnload(const Engine::Object* owner, std::function<void()> handler);

    Engine::Event<> SceneUnload;
    /// With the text that was given to `Load`.
    Engine::Event<const std::string&> SceneLoaded;

private:
    Engine::Routine LoadRoutine(std::string sceneName, Engine::LoadMode mode);

    Engine::Ref<Occluder> _occluder;
    std::string _previousScene;
    std::vector<Engine::HandlerId> _oneShots;
    Engine::LoadMode _loadedMode = Engine::LoadMode::Single;
    int _loadsUnderWay = 0;
};

} // namespace Quorvel
