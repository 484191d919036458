/*
 * Builds the objects of one content file from its JSON in passes that share `_scopes` and
 * `_layers`. One of the Create functions makes the things empty, declares their ids in a scope per
 * file or instance, and queues a layer for each record. AssignAddresses then walks the scopes, and
 * ReadFields replays the layers in the order they were queued, so a later record wins over an
 * earlier one. Layers and in-place assets are kept by pointers to JSON values, so that JSON must
 * stay where it is until ReadFields is done. Failures leave as errors that carry a file and a
 * place.
 */
#include "engine/scene/FileBuilder.h"

#include <algorithm>

#include <set>

namespace Engine {

namespace {

// Templates that instance each other can multiply without ever containing themselves.
constexpr int MaxObjects = 200'000, MaxInstanceDepth = 32;

// An empty place is the root of the file: "" and "objects" give "objects", while "objects[0]" and
// "template" give "objects[0].template".
std::string Join(const std::string& place, std::string_view key) {
    return fmt::format("{}{}{}", place, place.empty() ? "" : ".", key);
}

/// Runs `step`, tracing any failure to this file and place unless it is traced already.
template <class Step>
void At(const std::string& file, const std::string& place, Step&& step) {
    // An error from a nested template arrives here as a FileError already, and FileError's
    // constructor keeps its text, so the innermost file is the one reported.
    try {
        place.empty() ? step() : Within(place, step);
    } catch (const Error& failure) {
        throw FileError(file, failure);
    }
}

template <class Visit>
void ForEachItem(const Value& record, std::string_view key, const std::string& place, Visit&& visit) {
    // A missing key counts as an empty list, but a value of another kind is an error.
    const Value* list = record.Find(key);
    if (list && !list->IsList())
        throw PlacedError(std::string(key), "expected a list");
    for (std::size_t i = 0; list && i < list->Size(); ++i)
        visit((*list)[i], fmt::format("{}[{}]", Join(place, key), i));
}

template <class T>
std::unique_ptr<T> Create(const Value& record, std::string_view kind) {
    // A type without a `create` function leaves `made` null, and the cast of null fails too, so it
    // gets the same error as a type of the wrong kind.
    const std::string& name = record.At("type").AsText();
    const TypeInfo& type = Service<Types>().Get(name);
    std::unique_ptr<Object> made = type.create ? type.create() : nullptr;
    if (!dynamic_cast<T*>(made.get()))
        throw Error("{} is not {} that can be made", name, kind);
    // Ownership moves from the Object pointer to the T pointer. Nothing between the two can throw,
    // so the object cannot leak.
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
}

// Null for an unknown type name as well as for a missing one. CreateInPlace relies on this to tell
// assets written in place from plain data.
const TypeInfo* TypeOfRecord(const Value& value) {
    const Value* name = value.Find("type");
    return name && name->IsText() ? Service<Types>().Find(name->AsText()) : nullptr;
}

bool HasText(const Value& record, std::string_view key, std::string_view text) {
    const Value* value = record.Find(key);
    return value && value->IsText() && value->AsText() == text;
}

} // namespace

FileError::FileError(const std::string& path, const std::exception& failure)
    : Error(dynamic_cast<const FileError*>(&failure) ? failure.what() : fmt::format("{}: {}", path, failure.what())) {}

FileBuilder::FileBuilder(Content& content, std::string path) : _content(content) {
    // The first scope belongs to the file itself, and later ones to template instances. `_scopes`
    // is a deque because layers, entries and inner scopes keep pointers to scopes while more are
    // appended; a vector would move them.
    _scopes.push_back({std::move(path), nullptr});
}

std::unique_ptr<Scene> FileBuilder::CreateScene(const Value& json) {
    json.At("objects");
    // A misspelt key at the top of a scene is reported instead of being ignored.
    for (const std::string& key : json.Keys())
        if (key != "objects")
            throw PlacedError(key, "a scene has no such key");
    auto scene = std::make_unique<Scene>(_scopes[0].file);
    ForEachItem(json, "objects", "", [&](const Value& record, const std::string& place) {
        FillObject(scene->Attach(std::make_unique<SceneObject>()), record, _scopes[0], place);
    });
    return scene;
}

std::unique_ptr<SceneObject> FileBuilder::CreateTemplate(const Value& json) {
    auto object = std::make_unique<SceneObject>();
    // When the root is itself an instance of another template, that template's scope becomes the
    // base, so its ids can be used as if they were declared here.
    _scopes[0].base = FillObject(*object, json, _scopes[0], "");
    _whole = object.get();
    return object;
}

std::vector<std::unique_ptr<Asset>> FileBuilder::CreateAssets(const Value& json) {
    std::vector<std::unique_ptr<Asset>> assets;
    if (json.IsRecord()) {
        _whole = assets.emplace_back(CreateAsset(json, _scopes[0], nullptr, "")).get();
        // CreateAsset has named the asset after its type or id by now. For an asset that is a
        // whole file, the file's stem replaces that unless a name is written.
        if (!json.Find("name"))
            assets[0]->SetName(FileStem(_scopes[0].file));
        return assets;
    }
    for (std::size_t i = 0; i < json.AsList().size(); ++i) {
        // An asset in a list has no address but its id, so a missing id fails before the asset is
        // made.
        Within(i, [&] { json[i].At("id"); });
        assets.push_back(CreateAsset(json[i], _scopes[0], nullptr, fmt::format("[{}]", i)));
    }
    return assets;
}

const FileBuilder::Scope* FileBuilder::FillObject(SceneObject& object, const Value& record, Scope& scope,
                                                  const std::string& place) {
    // The count goes up per record filled, not per object: an instance counts once for its own
    // record and once for the root record of its template, and an override of an object counts
    // again.
    At(scope.file, place, [&] {
        record.Keys();
        if (++_objectCount > MaxObjects)
            throw Error("more than {} objects", MaxObjects);
    });
    // The template fills this same object first. Its layers thus come before this record's layer,
    // and the values written here win.
    Scope* instance = record.Find("template") ? Instance(object, record, scope, place) : nullptr;
    // Nested items already trace their errors with a full place, such as "objects[0].children[1]".
    // Wrapping those in At again would add this object's place a second time, so just the untraced
    // ones are rethrown through it.
    const auto traced = [&](auto step) {
        try {
            step();
        } catch (const FileError&) {
            throw;
        } catch (const Error&) {
            At(scope.file, place, [] { throw; });
        }
    };
    traced([&] {
        if (const Value* id = record.Find("id"))
            Declare(scope, {id->AsText(), &object, nullptr, instance});
        // Pushed directly and not through AddLayer, which would look for assets in place and take
        // the items of "components", which have a type as well, for such assets.
        _layers.push_back({&object, &record, &scope, nullptr, place});
        // Overrides queue their layers after those of the template, which Instance has already
        // added, and so replace its values.
        if (const Value* overrides = record.Find("overrides")) {
            if (!instance)
                throw Error("overrides without a template");
            for (std::size_t i = 0; i < overrides->Keys().size(); ++i)
                Override(object, *instance, overrides->Keys()[i], (*overrides)[i], scope,
                         Join(place, "overrides." + overrides->Keys()[i]));
        }
        ForEachItem(record, "components", place,
                    [&](const Value& item, const std::string& at) { AddComponent(object, item, scope, at); });
        ForEachItem(record, "children", place, [&](const Value& item, const std::string& at) {
            FillObject(object.Attach(std::make_unique<SceneObject>()), item, scope, at);
        });
    });
    return instance;
}

FileBuilder::Scope* FileBuilder::Instance(SceneObject& object, const Value& record, Scope& scope,
                                          const std::string& place) {
    const Value* json = nullptr;
    // A bad path or a cycle is traced to the file that holds the record. Mistakes inside the
    // template are traced to the template, since FillObject below runs outside this At.
    At(scope.file, Join(place, "template"), [&] {
        const std::string& path = record.At("template").AsText();
        int depth = 0;
        // Walks outward from the current scope to the file's own. If A instances B and B instances
        // A, the second A meets the first one here. A chain of 32 scopes, the file's own included,
        // may still grow by one; a chain of 33 may not.
        for (const Scope* outer = &scope; outer; outer = outer->outer)
            if (outer->file == path || ++depth > MaxInstanceDepth)
                throw Error(outer->file == path ? path + " contains itself" : "templates are nested too deep");
        json = &_content.ReadJson(path);
        _scopes.push_back({path, &scope});
    });
    // Taken before FillObject, which may append scopes of its own, after which `back()` would be
    // another one.
    Scope& inner = _scopes.back();
    inner.base = FillObject(object, *json, inner, "");
    return &inner;
}

void FileBuilder::Override(SceneObject& root, const Scope& inner, const std::string& key, const Value& record,
                           Scope& scope, const std::string& place) {
    Authored* target = nullptr;
    At(scope.file, place, [&] {
        // A key is "id", "id:Type" or a type alone, which means the root. A word that is both a
        // known type and an id is read as the type.
        const std::size_t colon = key.find(':');
        const bool isTypeAlone = colon == std::string::npos && Service<Types>().Find(key);
        target = isTypeAlone ? &root : &Lookup(inner, key.substr(0, colon), nullptr);
        // For a type alone `colon` is npos, and npos + 1 wraps to 0, so the whole key is the type
        // name. For "handle:Transform" it is the part after the colon.
        if (isTypeAlone || colon != std::string::npos)
            target =
                static_cast<Authored*>(Narrowed(*target, Service<Types>().Get(key.substr(colon + 1)).wanted).Get());
        record.Keys();
    });
    // The record is read in the scope of the file that wrote the override, not the template's, so
    // "#id" in it means an id of that file. An object's override may also add components and
    // children.
    if (auto* object = dynamic_cast<SceneObject*>(target))
        FillObject(*object, record, scope, place);
    else
        AddLayer({target, &record, &scope, target, place, true});
}

void FileBuilder::AddComponent(SceneObject& object, const Value& record, Scope& scope, const std::string& place) {
    Component* component = nullptr;
    At(scope.file, place, [&] {
        // An object has its Transform from the start, so a record for it fills the existing one
        // instead of attaching a second.
        component = HasText(record, "type", "Transform") ? &object.GetTransform()
                                                         : &object.Attach(Create<Component>(record, "a component"));
        if (const Value* id = record.Find("id"))
            Declare(scope, {id->AsText(), component, nullptr, nullptr});
    });
    AddLayer({component, &record, &scope, component, place});
}

std::unique_ptr<Asset> FileBuilder::CreateAsset(const Value& record, Scope& scope, const Authored* holder,
                                                const std::string& place) {
    std::unique_ptr<Asset> asset;
    At(scope.file, place, [&] {
        asset = Create<Asset>(record, "an asset");
        // Names are tried from weakest to strongest: the type, the type's own id field, "id", then
        // "name". The last one present stays.
        asset->SetName(record.At("type").AsText());
        const Value* ownId = record.Find(TypeOfRecord(record)->idField);
        const Value* id = record.Find("id");
        // The type's own id field is unique within the holder alone, while "id" is declared
        // without a holder and counts for the whole scope. Both may name the same asset.
        if (ownId)
            Declare(scope, {ownId->AsText(), asset.get(), holder, nullptr});
        if (id)
            Declare(scope, {id->AsText(), asset.get(), nullptr, nullptr});
        for (const Value* name : {ownId, id, record.Find("name")})
            if (name)
                asset->SetName(name->AsText());
    });
    // Assets nested at any depth share the outermost holder, so nodes inside nodes still find each
    // other by their own ids.
    AddLayer({asset.get(), &record, &scope, holder ? holder : asset.get(), place});
    return asset;
}

void FileBuilder::AddLayer(Layer layer) {
    // `layer` is a copy on purpose: CreateInPlace can come back here and grow `_layers`, which
    // would invalidate a reference into it.
    _layers.push_back(layer);
    for (std::size_t i = 0; i < layer.record->Size(); ++i)
        CreateInPlace(layer, (*layer.record)[i], Join(layer.place, layer.record->Keys()[i]));
}

void FileBuilder::CreateInPlace(const Layer& layer, const Value& value, const std::string& place) {
    if (TypeOfRecord(value)) {
        // The key is the address of the JSON value, which Reference is handed again when the field
        // is read. Two instances of one template share the same JSON, so each scope keeps its own
        // map.
        layer.scope->inPlace[&value] = &layer.authored->Adopt(CreateAsset(value, *layer.scope, layer.holder, place));
        return;
    }
    for (std::size_t i = 0; i < value.Size(); ++i)
        if (value[i].Size() > 0)
            CreateInPlace(layer, value[i],
                          value.IsList() ? fmt::format("{}[{}]", place, i) : Join(place, value.Keys()[i]));
}

std::vector<const FileBuilder::Scope::Entry*> FileBuilder::Scope::Named(std::string_view id) const {
    // The pointers lead into `entries` and hold only until the next Declare on this scope.
    std::vector<const Entry*> named;
    for (auto [match, end] = byId.equal_range(id); match != end; ++match)
        named.push_back(&entries[match->second]);
    return named;
}

void FileBuilder::Declare(Scope& scope, Scope::Entry entry) {
    // The same id is allowed under different holders, so two graphs may each have a node "a", and
    // one thing may be declared twice.
    for (const Scope::Entry* other : scope.Named(entry.id))
        if (other->holder == entry.holder && other->authored != entry.authored)
            throw Error("the id \"{}\" is used twice", entry.id);
    // The index is that of the entry pushed next, so these two lines must keep their order.
    scope.byId.emplace(entry.id, scope.entries.size());
    scope.entries.push_back(std::move(entry));
}

Authored& FileBuilder::Lookup(const Scope& scope, std::string_view id, const Authored* holder) {
    // "door/handle" looks up "handle" in the instance named "door", one slash per call. If no such
    // instance is here, the whole id goes on below and may be found in the base.
    if (const std::size_t slash = id.find('/'); slash != std::string_view::npos)
        for (const Scope::Entry* outer : scope.Named(id.substr(0, slash)))
            if (outer->instance)
                return Lookup(*outer->instance, id.substr(slash + 1), nullptr);
    const Scope::Entry *plain = nullptr, *foreign = nullptr;
    int foreignCount = 0;
    for (const Scope::Entry* entry : scope.Named(id)) {
        // The holder's own node wins, then an entry without a holder, then the base, and last a
        // node of another holder if it is the only one. With "a" in two other graphs,
        // `foreignCount` is 2 and the id is refused.
        if (entry->holder && entry->holder == holder)
            return *entry->authored;
        (entry->holder ? foreign : plain) = entry;
        foreignCount += entry->holder ? 1 : 0;
    }
    if (!plain && foreignCount == 0 && scope.base)
        return Lookup(*scope.base, id, holder);
    if (!plain && foreignCount != 1)
        throw Error("\"#{}\" names {} in {}", id, foreignCount ? "several nodes" : "nothing", scope.file);
    return *(plain ? plain : foreign)->authored;
}

FileBuilder::Identity FileBuilder::Identity::operator+(std::string_view more) const {
    Identity longer{address + std::string(more), hash};
    // Hashing on part by part gives the same result as hashing the joined text, until a saveId
    // takes the place of the hash. The byte is unsigned so that non-ASCII text is not
    // sign-extended.
    for (const unsigned char byte : more)
        longer.hash = (longer.hash ^ byte) * 0x100000001b3;
    return longer;
}

Addresses FileBuilder::AssignAddresses() {
    std::set<std::int64_t> taken;
    // The given ids are gathered first because Address starts the hashes of inner things from
    // them.
    for (const Layer& layer : _layers) {
        const Value* saveId = layer.record->Find("saveId");
        if (!saveId || layer.scope != &_scopes[0]) // a template's would be the same in all of its instances
            continue;
        At(layer.scope->file, Join(layer.place, "saveId"), [&] {
            if (saveId->AsInteger() == 0 || !taken.insert(saveId->AsInteger()).second)
                throw Error("it cannot be 0, or the same as another");
            _saveIds[layer.authored] = saveId->AsInteger();
        });
    }
    Addresses addresses;
    const Identity prefix = Identity() + _scopes[0].file + "#";
    Address(_scopes[0], prefix, addresses);
    if (_whole)
        Address(*_whole, prefix, addresses);
    return addresses;
}

void FileBuilder::Address(const Scope& scope, const Identity& prefix, Addresses& addresses) {
    std::vector<std::pair<const Scope*, Identity>> instances;
    for (const Scope::Entry& entry : scope.entries) {
        // With saveId 7 on "door", its "handle" hashes "/handle" on from 7, so renaming the door
        // leaves the handle's id as it was.
        const Identity identity = Address(*entry.authored, prefix + entry.id, addresses);
        if (entry.instance)
            instances.emplace_back(entry.instance, identity + "/");
    }
    // Instances come after this scope's entries, and the base last. The first address given to a
    // thing is the one it keeps, so an id declared here goes before a longer path through an
    // instance.
    for (const auto& [instance, inner] : instances)
        Address(*instance, inner, addresses);
    if (scope.base)
        Address(*scope.base, prefix, addresses);
}

FileBuilder::Identity FileBuilder::Address(Authored& authored, Identity identity, Addresses& addresses) {
    addresses.emplace_back(identity.address, authored);
    if (const auto given = _saveIds.find(&authored); given != _saveIds.end())
        identity.hash = static_cast<std::uint64_t>(given->second);
    // A thing reached again gets one more entry in `addresses`, but keeps its first address and
    // save id. Its components are not listed again under the new one.
    if (!authored.Address().empty())
        return identity;
    Content::SetAddress(authored, identity.address, static_cast<std::int64_t>(identity.hash));
    if (const auto* object = dynamic_cast<SceneObject*>(&authored)) {
        std::map<std::string, int> seen;
        for (const auto& component : object->Components()) {
            const std::string type = Service<Types>().NameOf(*component);
            // The first component of a type has no number and the second gets 2, as in
            // ":Transform" and ":Transform2", so the order of components matters to their
            // addresses.
            const int earlier = seen[type]++;
            Address(*component, identity + ":" + type + (earlier ? std::to_string(earlier + 1) : ""), addresses);
        }
    }
    return identity;
}

void FileBuilder::ReadFields() {
    for (const Layer& layer : _layers) {
        // Reference has no other way to know in which scope and for which holder an id is meant,
        // so this must be set before the fields are read.
        _reading = &layer;
        At(layer.scope->file, layer.place, [&] { ReadLayer(layer); });
    }
}

void FileBuilder::ReadLayer(const Layer& layer) {
    const TypeInfo& type = *Service<Types>().Find(*layer.authored);
    Object* self = layer.authored;
    const auto* object = dynamic_cast<SceneObject*>(self);
    if (!object) {
        constexpr std::string_view skipped[] = {"saveId", "type", "id", "name"};
        // An override skips just "saveId"; an asset skips all four, its name being set at
        // creation; a component skips three, so "name" is passed on as a field.
        const std::size_t count = layer.isOverride ? 1 : dynamic_cast<Asset*>(self) ? 4 : 3;
        return type.ReadFields(*layer.record, self, *this, std::span(skipped, count));
    }

    constexpr std::string_view skipped[] = {"id",       "saveId",   "template", "overrides", "components",
                                            "children", "position", "rotation", "scale"};
    type.ReadFields(*layer.record, self, *this, skipped);
    Transform& transform = object->GetTransform();
    // A missing key keeps what an earlier layer set. One number changes the marked axes alone:
    // rotation 90 gives (0, 0, 90), and scale 2 on (1, 1, 3) gives (2, 2, 3).
    const auto place = [&](std::string_view key, Vec3 vector, void (Transform::*set)(Vec3), Vec3 axesOfOneNumber) {
        const Value* value = layer.record->Find(key);
        if (!value)
            return;
        Within(key, [&] {
            if (!value->IsNumber() || axesOfOneNumber == Vec3(0))
                return FromValue(*value, vector, *this);
            float number = 0;
            FromValue(*value, number, *this);
            vector = glm::mix(vector, Vec3(number), axesOfOneNumber);
        });
        (transform.*set)(vector);
    };
    place("position", transform.LocalPosition(), &Transform::SetLocalPosition, {0, 0, 0});
    place("rotation", Vec3(0), &Transform::SetLocalEulerAngles, {0, 0, 1});
    place("scale", transform.LocalScale(), &Transform::SetLocalScale, {1, 1, 0});
}

Handle FileBuilder::Reference(const Value& value, const Wanted& wanted) {
    const Scope& scope = *_reading->scope;
    if (value.IsRecord()) {
        // A record with an unknown type was not created in place, so Get sees its name before the
        // `at` below, which would throw a plain std::out_of_range.
        Service<Types>().Get(value.At("type").AsText());
        return Narrowed(*scope.inPlace.at(&value), wanted);
    }
    if (value.IsText()) {
        const std::string_view text = value.AsText();
        const std::size_t hash = text.find('#');
        // "#id" and "path#id" of the scope's own file stay inside this instance. The npos test
        // keeps out a bare path, whose `substr(0, npos)` would equal the file and be looked up as
        // an id.
        if (hash == 0 || (hash != std::string_view::npos && text.substr(0, hash) == scope.file))
            return Narrowed(Lookup(scope, text.substr(hash + 1), _reading->holder), wanted);
    }
    return _content.Reference(value, wanted);
}

bool FileBuilder::Declares(Content& content, const Value& json, std::string_view id) {
    const TypeInfo* type = TypeOfRecord(json);
    if (HasText(json, "id", id) || (type && HasText(json, type->idField, id)))
        return true;
    const std::size_t slash = id.find('/');
    if (slash != std::string_view::npos && HasText(json, "id", id.substr(0, slash)) && json.Find("template")) {
        const Value* instance = &json;
        // Follows the chain of templates whose roots are instances themselves, since their ids are
        // inherited. The files have not been checked for cycles here, so the depth limit is what
        // ends a chain that loops.
        for (int depth = 0; instance->Find("template") && depth < MaxInstanceDepth; ++depth) {
            instance = &content.ReadJson(instance->At("template").AsText());
            if (Declares(content, *instance, id.substr(slash + 1)))
                return true;
        }
        return false;
    }
    // Searches all nested values, so children, components and assets in place are covered alike.
    for (std::size_t i = 0; i < json.Size(); ++i)
        if (Declares(content, json[i], id))
            return true;
    return false;
}

} // namespace Engine
