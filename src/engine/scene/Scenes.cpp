/*
 * Loads, enters and unloads scenes. `Load` and `Unload` only queue requests; `Step` carries them
 * out once a frame, building a scene in one call of `Advance` and entering it in a later one.
 * Destruction goes through `Lifecycle::DestroyNow`. A separate scene, outside the loaded list,
 * holds the objects that outlast scene changes.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Content.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace Engine {

namespace {

// "town" becomes "scenes/town.json", while "extra/town.json" stays as it is.
std::string ScenePath(std::string_view scene) {
    return scene.ends_with(".json") ? std::string(scene) : fmt::format("scenes/{}.json", scene);
}

std::vector<Ref<Authored>> RootsOf(const Scene& scene) {
    std::vector<Ref<Authored>> roots;
    for (const auto& root : scene.Roots())
        roots.emplace_back(root.get());
    return roots;
}

} // namespace

// `FileStem` reads the member, as the parameter has been moved from, so `_path` must be declared
// before `_name`.
Scene::Scene(std::string path) : _path(std::move(path)), _name(FileStem(_path)) {}

SceneObject& Scene::Attach(std::unique_ptr<SceneObject> root) {
    root->_scene = this;
    return *_roots.emplace_back(std::move(root));
}

SceneLoad::~SceneLoad() = default;

Scenes::Scenes() : _kept(std::make_unique<Scene>("")) {}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view scene, LoadMode mode) {
    const auto& load = _loads.emplace_back(std::make_shared<SceneLoad>());
    load->_path = ScenePath(scene);
    load->_mode = mode;
    return load;
}

void Scenes::Unload(Scene& scene) {
    _unloads.emplace_back(scene);
}

Scene* Scenes::Find(std::string_view scene) const {
    for (const auto& loaded : _loaded)
        if (loaded->Path() == scene || loaded->Name() == scene)
            return loaded.get();
    return nullptr;
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    // Makes it a root where it stands, since `TakeOver` moves whole roots between scenes.
    object.SetParent(nullptr, true);
    if (object.GetScene() != _kept.get())
        _kept->TakeOver(object);
}

void Scene::TakeOver(SceneObject& root) {
    Attach(root.Detach());
}

SceneObject& Scenes::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (parent && !parent->GetScene())
        throw Error("\"{}\" is a template and takes no children", parent->Name());
    return parent ? parent->Attach(std::move(object)) : Active().Attach(std::move(object));
}

void Scenes::Step() {
    // Taking the list first leaves requests made by the callbacks for the next step.
    for (const Ref<Scene>& scene : std::exchange(_unloads, {})) {
        // Checked for each entry: with two scenes loaded and both queued, the first goes and the
        // second stays with a warning.
        if (scene && _loaded.size() == 1)
            Log::Warning("{} is the only scene and cannot be unloaded", scene->Path());
        else if (scene)
            DestroyLoaded(*scene);
    }
    // A scene built in this frame is entered in a later one, and loads requested meanwhile wait
    // for the next step.
    for (std::size_t i = 0, count = _loads.size(); i < count; ++i)
        if (_loads[i]->_builtIn != Time::Frame())
            Advance(*_loads[i]);
    std::erase_if(_loads, [](const auto& load) { return load->IsOver(); });
}

// Does its work once; later calls just report whether it failed.
bool Scenes::Build(SceneLoad& load) {
    if (load._status == SceneLoad::Status::Building) {
        Guarded(nullptr, [&] { Working.Raise(); });
        load._built = Service<Content>().BuildScene(load._path);
        load._builtIn = Time::Frame();
        load._status = load._built ? SceneLoad::Status::Built : SceneLoad::Status::Failed;
    }
    return load._status != SceneLoad::Status::Failed;
}

void Scenes::Advance(SceneLoad& load) {
    if (load._status != SceneLoad::Status::Built) {
        Build(load);
        return;
    }
    Guarded(nullptr, [&] { Working.Raise(); });
    // The old scenes go only after the new one is built, so a failed build leaves them in place.
    while (load._mode == LoadMode::Single && !_loaded.empty())
        DestroyLoaded(*_loaded.back());

    const std::unique_ptr<BuiltScene> built = std::move(load._built);
    Scene& scene = *_loaded.emplace_back(std::move(built->scene));
    // Published before `Begin`, so the first callbacks can already use the addresses.
    Service<Content>().Publish(built->addresses);
    // A copy, because callbacks during `Begin` may change the scene's roots.
    std::vector<SceneObject*> roots;
    for (const auto& root : scene.Roots())
        roots.push_back(root.get());
    Service<Lifecycle>().Begin(roots);
    Guarded(&scene, [&] { Loaded.Raise(scene, load._mode); });
    load._status = SceneLoad::Status::Done;
}

void Scenes::Empty(Scene& scene) {
    // Last calls may create new roots here, so it repeats until none are left.
    while (!scene.Roots().empty())
        Service<Lifecycle>().DestroyNow(RootsOf(scene));
}

void Scenes::DestroyLoaded(Scene& scene) {
    Service<Lifecycle>().DestroyNow(RootsOf(scene), [&] { Guarded(&scene, [&] { Unloading.Raise(scene); }); });
    Empty(scene);
    // Searched for only now, as the callbacks above may have changed the list.
    Retire(std::move(
        *std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& loaded) { return loaded.get() == &scene; })));
    std::erase(_loaded, nullptr);
}

void Scenes::DestroyAll() {
    while (!_loaded.empty())
        DestroyLoaded(*_loaded.back());
    Empty(*_kept);
    // Scenes built but not entered have not begun, so they are dropped without callbacks, even if
    // a caller still holds the load.
    for (const auto& load : std::exchange(_loads, {}))
        load->_built.reset();
}

} // namespace Engine
