/*
 * Turns the files of the content folder into assets, templates and scenes, and finds them again by
 * address. A text reference goes through `Resolve`, which imports a file that is not JSON, loads
 * one that is, or makes a numbered link to something that lives in a scene. Building keeps one
 * order: create the objects, give them addresses, read their fields, validate. Published addresses
 * are what links are followed through, so a link can be made before its target exists.
 */
#include "engine/scene/Content.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/scene/FileBuilder.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace Engine {

namespace {

void CheckPath(std::string_view path) {
    // The end is included so that an empty path, or the nothing after a last slash, is checked as
    // a name too.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!IsPlainName(path.substr(start, end - start)))
            throw Error("\"{}\" is not a path inside the content folder", path);
        start = end + 1;
    }
}

/// One of two values under the same key would be lost without a word.
void CheckKeys(const Value& json) {
    if (json.IsRecord()) {
        std::vector<std::string_view> keys(json.Keys().begin(), json.Keys().end());
        std::ranges::sort(keys);
        if (const auto twice = std::ranges::adjacent_find(keys); twice != keys.end())
            throw PlacedError(std::string(*twice), "this key is used twice");
    }
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const auto check = [&] { CheckKeys(json[i]); };
        json.IsRecord() ? Within(json.Keys()[i], check) : Within(i, check);
    }
}

bool IsScene(const Value& json) {
    return json.Find("objects") && !json.Find("type");
}

// A record with neither key is a template; one with a "type" is an asset.
bool IsTemplate(const Value& json) {
    return json.IsRecord() && !json.Find("objects") && !json.Find("type");
}

} // namespace

std::string FileStem(std::string_view path) {
    // Without a slash, `rfind` gives the largest value and adding 1 wraps it to 0, so nothing is
    // removed. "art/tree.big.svg" gives "tree.big".
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

void GameInfo::Describe(Type<GameInfo>& type) {
    type.Field("name", &GameInfo::name)
        .Field("version", &GameInfo::version)
        .Field("firstScene", &GameInfo::firstScene)
        .Field("languages", &GameInfo::languages)
        .Field("font", &GameInfo::font);
}

Content::Content() {
    Context::Current().resolveLink = [this](std::uint32_t number) { return FollowLink(number); };
}

Content::~Content() = default;

std::string Content::ReadFile(std::string_view path) const {
    CheckPath(path);
    return GetHost().GetFiles().Read(fmt::format("{}/{}", GetHost().contentFolder, path));
}

bool Content::HasResource(std::string_view name) const {
    return GetHost().GetFiles().IsFile(fmt::format("{}/resources/{}.json", GetHost().contentFolder, name));
}

Asset& Content::Keep(std::unique_ptr<Asset> asset) {
    // Stored before it is loaded; the reference stays good as the list grows, since the list holds
    // pointers.
    Asset& kept = *_assets.emplace_back(std::move(asset));
    Lifecycle::Load(kept);
    return kept;
}

const Value& Content::ReadJson(const std::string& path) {
    if (const auto found = _json.find(path); found != _json.end())
        return found->second;
    const std::string text = ReadFile(path);
    try {
        Value json = Value::Parse(text);
        CheckKeys(json);
        return _json.emplace(path, std::move(json)).first->second;
    } catch (const Error& failure) {
        throw FileError(path, failure);
    }
}

void Content::Open() {
    const Value& json = ReadJson("game.json");
    try {
        FromValue(json, _game, *this);
    } catch (const Error& failure) {
        throw FileError("game.json", failure);
    }
}

void Content::LoadData() {
    for (const std::string& name : GetHost().GetFiles().ListTree(GetHost().contentFolder + "/data")) {
        if (!name.ends_with(".json"))
            continue;
        const std::string path = "data/" + name;
        // A file that has failed before would only throw again.
        if (const auto known = _files.find(path); known != _files.end() && known->second.failed)
            continue;
        Guarded(nullptr, [&] {
            // The same asset may be listed under further addresses; only its own counts, so it is
            // added once.
            for (const auto& entry : LoadFile(path).addresses)
                if (auto* asset = entry.second.As<Asset>(); asset && asset->Address() == entry.first)
                    _data.emplace_back(asset);
        });
    }
}

Handle Content::LoadLogged(std::string_view reference, const Wanted& wanted) {
    Handle handle;
    Guarded(nullptr, [&] { handle = Resolve(reference, wanted, false); });
    return handle;
}

Handle Content::Reference(const Value& value, const Wanted& wanted) {
    return value.IsReference() ? Reader::Reference(value, wanted) : Resolve(value.AsText(), wanted, true);
}

Handle Content::Resolve(std::string_view reference, const Wanted& wanted, bool meansLive) {
    const std::size_t hash = std::min(reference.find('#'), reference.size());
    // "data/a.json#b" splits into "data/a.json" and "b". Without a "#", the inner `min` keeps the
    // start within the text and the id is empty.
    const std::string path(reference.substr(0, hash)), id(reference.substr(std::min(hash + 1, reference.size())));
    CheckPath(path);
    if (!path.ends_with(".json"))
        return Import(path, wanted);
    const Value& json = ReadJson(path);
    // A scene is only ever linked to, as its objects exist once it is built. A template in
    // resources is linked to from a field, but `LoadLogged` gets the template itself, to make
    // copies of.
    if (IsScene(json) || (meansLive && IsTemplate(json) && path.starts_with("resources/")))
        return MakeLink(path, id, wanted);

    const File& file = LoadFile(path);
    Ref<Authored> found = id.empty() ? file.whole : nullptr;
    for (const auto& entry : file.addresses)
        if (!found && entry.first == reference)
            found = entry.second;
    if (!found)
        throw Error("\"{}\" names nothing", reference);
    return Narrowed(*found, wanted);
}

Handle Content::Import(const std::string& path, const Wanted& wanted) {
    const Importer* chosen = nullptr;
    // The first importer for the ending is the fallback; one whose product is exactly the wanted
    // type replaces it.
    for (const Importer& importer : _importers)
        if (path.ends_with(importer.ending) && (!chosen || *importer.product == *wanted.type))
            chosen = &importer;
    if (!chosen)
        throw Error("\"{}\" is no kind of file that the game reads", path);

    // The entry is made before the import, so a failure is logged once and later requests get an
    // empty handle. The importer is part of the key, since one file may be imported as several
    // products.
    const auto [entry, isNew] = _imported.try_emplace({path, chosen});
    if (isNew) {
        try {
            std::unique_ptr<Asset> asset = chosen->import(path);
            if (asset) {
                asset->SetName(FileStem(path));
                entry->second = Keep(std::move(asset));
            }
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", path, failure.what());
        }
    }
    return entry->second ? Narrowed(*entry->second, wanted) : Handle{};
}

const Content::File& Content::LoadFile(const std::string& path) {
    // The entry exists before the file is read, so files that refer to each other end here instead
    // of loading each other without end.
    const auto [entry, isNew] = _files.try_emplace(path);
    File& file = entry->second;
    if (file.failed)
        throw Error("{} did not load", path);
    if (!isNew)
        return file; // perhaps still being read, when two files refer to each other

    FileBuilder builder(*this, path);
    std::unique_ptr<SceneObject> object;
    std::vector<std::unique_ptr<Asset>> assets;
    try {
        const Value& json = ReadJson(path);
        if (IsTemplate(json)) {
            object = builder.CreateTemplate(json);
            file.whole = *object;
        } else {
            assets = builder.CreateAssets(json);
            file.whole = json.IsRecord() ? assets[0].get() : nullptr;
        }
        // Addresses come before fields, so that a reference back into this file finds its object.
        file.addresses = builder.AssignAddresses();
        builder.ReadFields();
        for (const auto& asset : assets)
            Within(asset->Name(), [&] { Lifecycle::Validate(*asset); });
    } catch (const Error& failure) {
        file.failed = true;
        throw FileError(path, failure);
    }

    // A template's addresses are not published: `StandFor` publishes them for a copy. Those of
    // assets are live before `Keep` loads the assets.
    if (object)
        _templates.push_back(std::move(object));
    else
        Publish(file.addresses);
    for (auto& asset : assets)
        Keep(std::move(asset));
    return file;
}

// Gives null after logging any failure. The addresses are handed over with the scene and not
// published here.
std::unique_ptr<BuiltScene> Content::BuildScene(const std::string& path) {
    try {
        auto built = std::make_unique<BuiltScene>();
        FileBuilder builder(*this, path);
        built->scene = builder.CreateScene(ReadJson(path));
        built->addresses = builder.AssignAddresses();
        builder.ReadFields();
        for (const auto& root : built->scene->Roots())
            Lifecycle::Validate(*root);
        return built;
    } catch (const std::exception& failure) {
        Log::Error(FileError(path, failure).what());
        return nullptr;
    }
}

void Content::SetAddress(Authored& authored, std::string address, std::int64_t saveId) {
    authored._saveId = saveId;
    authored._address = std::move(address);
}

void Content::Publish(const Addresses& addresses) {
    // Backwards, since an id hides the same one of a template further in.
    for (auto entry = addresses.rbegin(); entry != addresses.rend(); ++entry) {
        const auto& [address, authored] = *entry;
        // Overwrites an earlier holder, so a scene built again takes over its addresses.
        _live[address] = authored;
        _bySaveId[authored->SaveId()] = authored;
    }
}

void Content::StandFor(Authored& copy, const Authored& original) {
    if (original.Address().empty())
        return;
    SetAddress(copy, original.Address(), original.SaveId());
    // The copy is published under every address at which its file lists the original, not just
    // under the one it now carries.
    for (const auto& entry : _files.at(original.Address().substr(0, original.Address().find('#'))).addresses)
        if (entry.second.Get() == &original)
            Publish({{entry.first, copy}});
}

Authored* Content::FindBySaveId(std::int64_t id) const {
    const auto found = _bySaveId.find(id);
    return found == _bySaveId.end() ? nullptr : found->second.Get();
}

Handle Content::MakeLink(const std::string& path, const std::string& id, const Wanted& wanted) {
    const std::string address = path + "#" + id;
    auto link = std::find_if(_links.begin(), _links.end(), [&](const Link& other) {
        return other.address == address && *other.wanted.type == *wanted.type;
    });
    if (link == _links.end()) {
        // Checked against the JSON alone, so a bad reference fails now though nothing has been
        // built. A scene needs an id, while a template without one means its root.
        if (id.empty() ? IsScene(ReadJson(path)) : !FileBuilder::Declares(*this, ReadJson(path), id))
            throw Error("\"{}\" names nothing", address);
        link = _links.insert(link, {address, wanted, {}});
    }
    // Links are only appended, so a number keeps its meaning. It is the index plus 1, which leaves
    // 0 for no link.
    return {0, static_cast<std::uint32_t>(link - _links.begin()) + 1};
}

Object* Content::FollowLink(std::uint32_t number) {
    Link& link = _links[number - 1];
    // The last target serves until it is gone; then the address is looked up again, which finds a
    // successor or gives null.
    if (Object* known = link.found.Get())
        return known;
    const auto entry = _live.find(link.address);
    Object* found = entry != _live.end() && entry->second ? entry->second->Narrow(link.wanted) : nullptr;
    link.found = found ? found->GetHandle() : Handle{};
    return found;
}

void Content::UnloadAssets() {
    // In reverse order of loading, and all of them before the first is retired, so that `OnUnload`
    // can still use other assets.
    for (std::size_t i = _assets.size(); i-- > 0;)
        Lifecycle::Unload(*_assets[i]);
    for (auto& object : std::exchange(_templates, {}))
        Retire(std::move(object));
    for (auto& asset : std::exchange(_assets, {}))
        Retire(std::move(asset));
}

} // namespace Engine
