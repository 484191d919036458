#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

enum class LoadMode { Single, Additive };

class Scene final : public Object {
public:
    explicit Scene(std::string path);

    /// "Garden", for the path "scenes/Garden.json".
    const std::string& Name() const override { return _name; }
    const std::string& Path() const { return _path; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

    SceneObject& Attach(std::unique_ptr<SceneObject> root);
    /// From the scene that it is a root of.
    void TakeOver(SceneObject& root);

private:
    friend class SceneObject;

    std::string _path, _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// A load under way. The scene is built in one frame, with nothing disturbed, and takes its place in a later one.
class SceneLoad {
public:
    enum class Status { Building, Built, Done, Failed };

    ~SceneLoad();

    Status GetStatus() const { return _status; }
    bool IsOver() const { return _status == Status::Done || _status == Status::Failed; }

private:
    friend class Scenes;

    Status _status = Status::Building;
    std::int64_t _builtIn = 0; // the frame
    std::string _path;
    LoadMode _mode = LoadMode::Single;
    std::unique_ptr<struct BuiltScene> _built;
};

/// The loaded scenes, as `Service<Scenes>()`. A scene may be given by its name or its path.
class Scenes {
public:
    Scenes();

    /// A scene that cannot be built is logged, and the present ones stay.
    std::shared_ptr<SceneLoad> Load(std::string_view scene, LoadMode mode);
    /// Builds the scene now rather than in the next step of loading. False when it cannot be built.
    bool Build(SceneLoad& load);
    /// In the next step of loading. The only scene cannot be unloaded.
    void Unload(Scene& scene);

    /// Null when it is not loaded.
    Scene* Find(std::string_view scene) const;
    /// The last one loaded single. Before the first, the one that holds the kept objects.
    Scene& Active() const { return _loaded.empty() ? *_kept : *_loaded.front(); }

    /// The object becomes a root that single loads leave alone.
    void KeepAcrossLoads(SceneObject& object);

    /// Those of the loaded scenes, then the kept ones.
    template <class Visit>
    void ForEachRoot(Visit&& visit) const {
        for (std::size_t s = 0; s <= _loaded.size(); ++s) {
            const Scene& scene = s < _loaded.size() ? *_loaded[s] : *_kept;
            for (std::size_t i = 0; i < scene.Roots().size(); ++i)
                visit(*scene.Roots()[i]);
        }
    }

    /// Before a scene is built or takes its place: this frame will be a long one.
    Event<> Working;
    /// The new scene's objects have been created and enabled.
    Event<Scene&, LoadMode> Loaded;
    /// Its objects are about to be destroyed: they have had their `OnBeforeDestroy`, but not yet their `OnDisable`.
    Event<Scene&> Unloading;

    // For the runtime.
    SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void Step();
    /// One stage of the load; `Step` does it for each that is under way.
    void Advance(SceneLoad& load);
    void DestroyAll();

private:
    void DestroyLoaded(Scene& scene);
    static void Empty(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _kept;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<Ref<Scene>> _unloads;
};

/// The first `T` in the loaded scenes, then among the kept objects; null when there is none.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    Service<Scenes>().ForEachRoot([&](const SceneObject& root) {
        if (!found && (inactive == Inactive::Include || root.IsActive()))
            found = root.FindBelow<T>(inactive);
    });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    Service<Scenes>().ForEachRoot([&](const SceneObject& root) {
        if (inactive == Inactive::Include || root.IsActive())
            root.ForEachBelow<T>([&](T& found) { all.emplace_back(found); }, inactive);
    });
    return all;
}

} // namespace Engine
