/*
 * Saves the marked objects of a scene as one list under a key, and brings them back by save id.
 * `Capture` builds the list for `Save`, and also the first state, which `Restore` falls back on
 * for damaged values and `Load` returns to when another file has nothing for this scene.
 * `_heldPath` tells which file the objects' state belongs to, so both `Save` and `Load` must keep
 * it up to date.
 */
#include "engine/store/AutoSave.h"

#include "engine/store/SaveStore.h"

#include <algorithm>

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
    // An authored key wins. Otherwise a scene named "Town" gives "sc_Town".
    if (_key.empty() && Owner().GetScene())
        _key = "sc_" + Owner().GetScene()->Name();
}

// The first one found in root order wins, even if it is inactive.
AutoSaveManager* AutoSaveManager::Of(const Scene& scene) {
    for (const auto& root : scene.Roots())
        if (auto* manager = root->FindBelow<AutoSaveManager>(Inactive::Include))
            return manager;
    return nullptr;
}

std::vector<Ref<AutoSave>> AutoSaveManager::Marks() const {
    std::vector<Ref<AutoSave>> marks;
    // Marks on objects without an id are left out, as no entry could be matched to them again.
    // Disabled marks stay in; `Capture` is what skips those.
    for (const auto& root : Owner().GetScene()->Roots())
        for (const Ref<AutoSave>& mark : root->FindAllBelow<AutoSave>(Inactive::Include))
            if (mark->Owner().SaveId() != 0)
                marks.push_back(mark);
    return marks;
}

// Call this before the first `Load`; otherwise the state remembered is the one that load brought.
void AutoSaveManager::RememberFirstState() {
    if (_firstState.IsNull())
        _firstState = Capture();
}

void AutoSaveManager::Save(const std::string& path) {
    auto& store = Service<SaveStore>();
    // Without any marks the key is removed. Marks that are all disabled still write an empty list,
    // which counts as saved.
    if (Marks().empty())
        store.DeleteKey(path, _key);
    else
        store.Put(path, _key, "SceneObject[]", Capture());
    // The objects now match this file, so a later `Load` of the same path does not send them back
    // to the first state.
    _heldPath = path;
    store.Store(path);
}

AutoSaveManager::Loaded AutoSaveManager::Load(const std::string& path) {
    Loaded loaded;
    const bool isSaved = Service<SaveStore>().Read(path, _key, [&](const Value& objects) {
        _heldPath = path;
        loaded = Restore(objects, path);
    });
    // After loading file A, loading a file B without this key restores the first state, so that
    // nothing of A leaks into B. If no file is held yet, the objects are left as they are.
    if (!isSaved && !_heldPath.empty() && _heldPath != path && _firstState.IsList()) {
        _heldPath.clear();
        for (const Ref<SceneObject>& standIn : Restore(_firstState, path).created)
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

// With a null `componentRef` it gives the whole entry, otherwise that component's value. The
// result points into `_firstState`. The first entry with the id decides, even when it lacks the
// component.
const Value* AutoSaveManager::FirstStateOf(const Value& savedRef, const Value* componentRef) const {
    if (!_firstState.IsList())
        return nullptr;
    for (const Value& object : _firstState.AsList()) {
        if (!(object.At("ref") == savedRef))
            continue;
        if (!componentRef)
            return &object;
        for (const Value& part : object.At("components").AsList())
            if (part.At("ref") == *componentRef)
                return &part.At("value");
        return nullptr;
    }
    return nullptr;
}

AutoSaveManager::Loaded AutoSaveManager::Restore(const Value& objects, std::string_view path) const {
    const auto& store = Service<SaveStore>();
    Loaded loaded;
    // Only the entries that name an object are counted, each object once: a stray entry, or one written twice,
    // is no saved object that the scene has stopped marking.
    std::vector<std::int64_t> counted;
    // Each entry, and each part of one, is read on its own: a damaged part keeps the state it had as authored,
    // and the rest still comes back, so the next save loses nothing that could be read.
    for (std::size_t i = 0; i < objects.AsList().size(); ++i) {
        const Value& saved = objects[i];
        std::vector<std::string> damage;
        // Turns a failure into a line of damage and a false result, so that the caller can go on
        // or choose a fallback.
        const auto attempt = [&](const std::string& place, const auto& step) {
            try {
                Within(place, step);
                return true;
            } catch (const Error& failure) {
                damage.emplace_back(failure.what());
                return false;
            }
        };
        const std::string entry = fmt::format("{}[{}]", _key, i);
        SaveReader reader;
        Ref<SceneObject> object;
        std::int64_t id = 0;
        // The id is read before the object, since an object that is gone leaves `object` null
        // while its id still counts. An entry that fails here is neither counted nor applied.
        const bool identified = attempt(entry, [&] {
            id = saved.At("ref").AsInteger();
            FromValue(saved, object, reader);
        });
        const bool repeated = identified && std::ranges::find(counted, id) != counted.end();
        if (identified && !repeated)
            counted.push_back(id);
        if (identified && !object && !repeated) {
            attempt(entry, [&] { loaded.created.emplace_back(NewObject(saved.At("name").AsText())); });
        } else if (identified && object) {
            // Null when the first state lacks this object; the fallbacks below are then skipped.
            const Value* first = FirstStateOf(saved.At("ref"), nullptr);
            const Value* parts = saved.Find("components");
            // The call serves only to record the failure. An entry with no components at all is
            // not damage.
            if (parts && !parts->IsList())
                attempt(entry + ".components", [&] { parts->AsList(); });
            for (std::size_t j = 0; parts && parts->IsList() && j < parts->Size(); ++j) {
                const Value& part = (*parts)[j];
                const std::string place = fmt::format("{}.components[{}]", entry, j);
                Ref<Component> component;
                attempt(place, [&] {
                    FromValue(part, component, reader);
                    // A component that no longer exists is skipped without being logged.
                    if (!component)
                        return;
                    const Value& value = part.At("value");
                    const Value* authored = first ? FirstStateOf(saved.At("ref"), &part.At("ref")) : nullptr;
                    const SaveAdapter adapter = store.AdapterOf(*component);
                    // Each failed member is put back on its own, through a record that holds just
                    // its first value. The members that did read keep what was saved.
                    adapter.ReadComponent(value, *component, [&](std::string_view member, const Error& failure) {
                        damage.push_back(fmt::format("{}.value.{}", place, failure.what()));
                        if (const Value* original = authored ? authored->Find(member) : nullptr)
                            adapter.ReadComponent(Value::Record().Set(member, *original), *component);
                    });
                });
            }
            // A flag that cannot be read falls back on the first state, or else on the present
            // one. It is applied after the components, so an object is switched on with its
            // restored values in place.
            bool active = object->IsActive();
            if (!attempt(entry + ".active", [&] { active = saved.At("active").AsBool(); }) && first)
                active = first->At("active").AsBool();
            object->SetActive(active);
        }
        // Logs one line for each damaged entry: three failures show the first and "(and 2 more in
        // that entry)".
        if (!damage.empty())
            Log::Error("{}: {}{}", path, damage.front(),
                       damage.size() > 1 ? fmt::format(" (and {} more in that entry)", damage.size() - 1) : "");
    }
    loaded.count = static_cast<int>(counted.size());
    return loaded;
}

} // namespace Engine
