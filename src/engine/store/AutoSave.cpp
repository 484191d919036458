#include "engine/store/AutoSave.h"

#include "engine/store/SaveStore.h"

namespace Engine {

void AutoSave::Describe(Type<AutoSave>& type) {
    type.Field("components", &AutoSave::components);
}

void AutoSave::OnValidate() {
    // A copy made at run time is begun at once, in a scene that is already loaded; it is simply never saved.
    if (Owner().SaveId() != 0)
        return;
    bool isCopy = false;
    Service<Scenes>().ForEachRoot([&](const SceneObject& root) { isCopy = isCopy || Owner().IsOrIsBelow(root); });
    if (!isCopy)
        throw Error("a marked object needs an id");
}

void AutoSaveManager::Describe(Type<AutoSaveManager>& type) {
    type.Field("key", &AutoSaveManager::_key);
}

void AutoSaveManager::OnValidate() {
    if (_key.empty() && Owner().GetScene())
        _key = "sc_" + Owner().GetScene()->Name();
}

AutoSaveManager* AutoSaveManager::Of(const Scene& scene) {
    for (const auto& root : scene.Roots())
        if (auto* manager = root->FindBelow<AutoSaveManager>(Inactive::Include))
            return manager;
    return nullptr;
}

std::vector<Ref<AutoSave>> AutoSaveManager::Marks() const {
    std::vector<Ref<AutoSave>> marks;
    for (const auto& root : Owner().GetScene()->Roots())
        for (const Ref<AutoSave>& mark : root->FindAllBelow<AutoSave>(Inactive::Include))
            if (mark->Owner().SaveId() != 0)
                marks.push_back(mark);
    return marks;
}

void AutoSaveManager::RememberFirstState() {
    if (_firstState.IsNull())
        _firstState = Capture();
}

void AutoSaveManager::Save(const std::string& path) {
    auto& store = Service<SaveStore>();
    if (Marks().empty())
        store.DeleteKey(path, _key);
    else
        store.Put(path, _key, "SceneObject[]", Capture());
    _heldPath = path;
    store.Store(path);
}

AutoSaveManager::Loaded AutoSaveManager::Load(const std::string& path) {
    Loaded loaded;
    const bool isSaved = Service<SaveStore>().Read(path, _key, [&](const Value& objects) {
        _heldPath = path;
        loaded = Restore(objects);
    });
    if (!isSaved && !_heldPath.empty() && _heldPath != path && _firstState.IsList()) {
        _heldPath.clear();
        for (const Ref<SceneObject>& standIn : Restore(_firstState).created)
            Destroy(*standIn);
    }
    return loaded;
}

Value AutoSaveManager::Capture() const {
    const auto& store = Service<SaveStore>();
    Value objects = Value::List();
    for (const Ref<AutoSave>& mark : Marks()) {
        if (!mark->IsEnabled())
            continue;
        Value components = Value::List();
        for (const Ref<Component>& component : mark->components)
            if (component)
                components.Append(Value::Record()
                                      .Set("ref", component->SaveId())
                                      .Set("type", Service<Types>().NameOf(*component))
                                      .Set("value", store.AdapterOf(*component).WriteComponent(*component)));
        objects.Append(Value::Record()
                           .Set("ref", mark->Owner().SaveId())
                           .Set("name", mark->Name())
                           .Set("active", mark->Owner().IsActive())
                           .Set("components", std::move(components)));
    }
    return objects;
}

AutoSaveManager::Loaded AutoSaveManager::Restore(const Value& objects) {
    const auto& store = Service<SaveStore>();
    Loaded loaded{static_cast<int>(objects.AsList().size()), {}};
    const auto restore = [&](const Value& saved) {
        SaveReader reader;
        Ref<SceneObject> object;
        FromValue(saved, object, reader);
        if (!object) {
            loaded.created.emplace_back(NewObject(saved.At("name").AsText()));
            return;
        }
        for (const Value& part : saved.At("components").AsList()) {
            Ref<Component> component;
            FromValue(part, component, reader);
            if (component)
                store.AdapterOf(*component).ReadComponent(part.At("value"), *component);
        }
        object->SetActive(saved.At("active").AsBool());
    };
    try {
        for (std::size_t i = 0; i < objects.Size(); ++i)
            Within(i, [&] { restore(objects[i]); });
    } catch (...) {
        // A damaged entry ends the restore, and the stand-ins made before it would be left in the scene.
        for (const Ref<SceneObject>& standIn : loaded.created)
            if (standIn)
                Destroy(*standIn);
        throw;
    }
    return loaded;
}

} // namespace Engine
