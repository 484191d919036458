#include "engine/store/SaveStore.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/render/Picture.h"

namespace Engine {

namespace {

void WriteWithFolder(const std::string& path, std::string_view bytes) {
    Files& files = GetHost().GetFiles();
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos)
        files.MakeFolder(path.substr(0, slash));
    files.WriteSafely(path, bytes);
}

} // namespace

SaveAdapter SaveStore::AdapterOf(const Object& object) const {
    for (const SaveAdapter& adapter : _adapters)
        if (adapter.Adapts(object))
            return adapter;
    return SaveAdapter(Service<Types>().Get(Service<Types>().NameOf(object)));
}

void SaveStore::CacheFile(const std::string& path) {
    const std::string text = GetHost().GetFiles().Read(path);
    try {
        Value entries = Value::Parse(text);
        for (std::size_t i = 0; i < entries.Keys().size(); ++i)
            Within(entries.Keys()[i], [&] { entries[i].At("value"); });
        _files[path] = {std::move(entries)};
    } catch (const Error& failure) {
        throw Error("{}: {}", path, failure.what());
    }
}

bool SaveStore::Store(const std::string& path) {
    const auto found = _files.find(path);
    if (found == _files.end() || !found->second.changed)
        return true;
    try {
        WriteWithFolder(path, found->second.entries.Dump(true) + "\n");
    } catch (const Error& failure) {
        Log::Error("The save {} was not written: {}", path, failure.what());
        return false;
    }
    found->second.changed = false;
    return true;
}

void SaveStore::DeleteFolder(const std::string& folder) {
    std::erase_if(_files, [&](const auto& file) { return file.first.starts_with(folder + "/"); });
    GetHost().GetFiles().Remove(folder);
}

void SaveStore::SaveImage(const std::string& path, const Picture& picture) {
    WriteWithFolder(path, picture.EncodePng());
}

std::optional<Picture> SaveStore::LoadImage(const std::string& path) {
    Files& files = GetHost().GetFiles();
    if (!files.IsFile(path))
        return std::nullopt;
    const std::string bytes = files.Read(path);
    try {
        return Picture::DecodePng(bytes);
    } catch (const Error& failure) {
        throw Error("{}: {}", path, failure.what());
    }
}

std::vector<std::string> SaveStore::Keys(const std::string& path) const {
    return IsCached(path) ? _files.at(path).entries.Keys() : std::vector<std::string>();
}

void SaveStore::DeleteKey(const std::string& path, std::string_view key) {
    if (const auto found = _files.find(path); found != _files.end() && found->second.entries.Erase(key))
        found->second.changed = true;
}

void SaveStore::Put(const std::string& path, std::string_view key, std::string type, Value value) {
    if (!MakeStorable(value))
        Log::Warning("'{}' holds something without an id, which a save cannot find again", key);
    Value entry = Value::Record();
    entry.Set("type", std::move(type)).Set("value", std::move(value));
    CachedFile& file = _files[path];
    if (const Value* old = file.entries.Find(key); old && *old == entry)
        return;
    file.entries.Set(key, std::move(entry));
    file.changed = true;
}

bool SaveStore::Read(const std::string& path, std::string_view key,
                     const std::function<void(const Value&)>& read) const {
    const Value* entry = IsCached(path) ? _files.at(path).entries.Find(key) : nullptr;
    if (!entry)
        return false;
    try {
        const Value value = entry->At("value"); // a copy: restoring an object may save something
        Within(key, [&] { read(value); });
    } catch (const Error& failure) {
        throw Error("{}: {}", path, failure.what());
    }
    return true;
}

std::string SaveStore::TypeName(const std::type_info& type) {
    const std::string name = BareName(type);
    if (type == typeid(std::string))
        return "string";
    return name.starts_with("vector<") ? "list" : name.substr(0, name.find('<'));
}

} // namespace Engine
