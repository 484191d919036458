/*
 * Keeps save files in memory as ordered tables of keyed records and moves them to and from the
 * disk as JSON. CacheFile parses a file into a CachedFile; Put, Read and the deletions work on
 * that copy and raise its `changed` flag when something really differs. Store and StoreInNewFolder
 * write the copy's Dump and lower the flag only after a write that succeeded, so a failed one can
 * be tried again. TellUnwritten logs each cause of failure once, until TellWritten clears the
 * list. Pictures bypass the copies.
 */
#include "engine/store/SaveStore.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/render/Picture.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

void WriteWithFolder(const std::string& path, std::string_view bytes) {
    Files& files = GetHost().GetFiles();
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos)
        files.MakeFolder(path.substr(0, slash));
    files.WriteSafely(path, bytes);
}

} // namespace

// Adapters are asked in the order they were added and the first that fits wins, so a special one
// must be added before a general one. With none, the adapter is built from the object's own type.
SaveAdapter SaveStore::AdapterOf(const Object& object) const {
    for (const SaveAdapter& adapter : _adapters)
        if (adapter.Adapts(object))
            return adapter;
    return SaveAdapter(Service<Types>().Get(Service<Types>().NameOf(object)));
}

// Probes from the key's home slot until it meets the key or a free slot. The mask needs a size
// that is a power of two and not zero, so callers must rule out a table without slots, and the
// loop ends only because at least half the slots are free. Keys are compared just when the top
// halves of the hashes agree.
std::size_t SaveStore::CachedFile::SlotOf(std::string_view key, std::size_t hash) const {
    const std::size_t mask = _slots.size() - 1;
    const std::uint64_t high = SlotValue(hash, 0);
    std::size_t slot = hash & mask;
    while (_slots[slot] != Free && ((_slots[slot] ^ high) >> 32 != 0 || _entries[Index(slot)].key != key))
        slot = (slot + 1) & mask;
    return slot;
}

// Picks the smallest power of two from 16 up that leaves half the slots free: 8 entries get 16
// slots, 9 get 32.
void SaveStore::CachedFile::Rebuild(std::size_t capacity) {
    std::size_t size = 16;
    while (size < capacity * 2)
        size *= 2;
    _slots.assign(size, Free);
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i].erased)
            _slots[SlotOf(_entries[i].key, _entries[i].hash)] = SlotValue(_entries[i].hash, i);
}

void SaveStore::CachedFile::Reserve(std::size_t count) {
    _entries.reserve(count);
    // A count of zero makes no slots at all, which is why Find and Erase return early while
    // nothing is held.
    if (count * 2 > _slots.size())
        Rebuild(count);
}

const Value* SaveStore::CachedFile::Find(std::string_view key) const {
    if (_count == 0)
        return nullptr;
    const std::size_t slot = SlotOf(key, std::hash<std::string_view>()(key));
    return _slots[slot] == Free ? nullptr : &_entries[Index(slot)].value;
}

// A key already held keeps its place in the order; a new one, or one erased before, goes to the
// end. A pointer from an earlier Find may dangle after this, since the entries can move.
void SaveStore::CachedFile::Set(std::string_view key, Value entry) {
    const std::size_t hash = std::hash<std::string_view>()(key);
    // Growing comes before the search, because a rebuild moves the slots. With 8 entries in 16
    // slots, 9 * 2 exceeds 16, so room is made for 16 entries, which gives 32 slots.
    if ((_count + 1) * 2 > _slots.size())
        Rebuild(std::max<std::size_t>(_count + 1, _count * 2));
    const std::size_t slot = SlotOf(key, hash);
    if (_slots[slot] != Free) {
        _entries[Index(slot)].value = std::move(entry);
        return;
    }
    // The index is the size of the vector and not `_count`, as holes still take up places in it.
    _slots[slot] = SlotValue(hash, _entries.size());
    _entries.push_back({std::string(key), std::move(entry), hash});
    ++_count;
}

bool SaveStore::CachedFile::Erase(std::string_view key) {
    if (_count == 0)
        return false;
    std::size_t slot = SlotOf(key, std::hash<std::string_view>()(key));
    if (_slots[slot] == Free)
        return false;
    Entry& erased = _entries[Index(slot)];
    erased.erased = true;
    erased.value = Value();
    --_count;
    // With 3 entries left and 2 holes, one more erasure makes it 2 and 3, so the holes are swept
    // out. That shifts the indices, and the slots must be built anew.
    if (++_holes > _count) {
        std::erase_if(_entries, [](const Entry& each) { return each.erased; });
        _holes = 0;
        Rebuild(_count);
        return true;
    }
    // Each entry after it in the run moves back into the gap unless its home lies between the gap and itself.
    const std::size_t mask = _slots.size() - 1;
    // Freeing the gap alone would cut the run, and keys beyond it would no longer be found. The
    // masked differences hold across the wrap: with 16 slots, a gap at 14 and an entry at 0, a
    // home of 14 gives 2 >= 2 and the entry moves, while a home of 15 gives 1 >= 2 and it stays.
    for (std::size_t next = (slot + 1) & mask; _slots[next] != Free; next = (next + 1) & mask) {
        const std::size_t home = _entries[Index(next)].hash & mask;
        if (((next - home) & mask) >= ((next - slot) & mask)) {
            _slots[slot] = _slots[next];
            slot = next;
        }
    }
    _slots[slot] = Free;
    return true;
}

// Old holes go in the same pass, but only live entries are shown to `which` and count for the
// result. `which` must not change this file, whose entries are being moved as it runs.
bool SaveStore::CachedFile::EraseIf(const std::function<bool(const std::string& key)>& which) {
    const std::size_t before = _count;
    std::erase_if(_entries, [&](const Entry& entry) { return entry.erased || which(entry.key); });
    _count = _entries.size();
    _holes = 0;
    Rebuild(_count);
    return _count != before;
}

std::vector<std::string> SaveStore::CachedFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_count);
    for (const Entry& entry : _entries)
        if (!entry.erased)
            keys.push_back(entry.key);
    return keys;
}

std::string SaveStore::CachedFile::Dump() const {
    // As the record of all entries would be written, one entry at a time.
    std::string text = "{";
    // The first entry takes no comma before it. An empty file comes out as "{}" and a line end.
    const char* separator = "\n  ";
    for (const Entry& entry : _entries)
        if (!entry.erased) {
            text.append(separator).append(Value(entry.key).Dump()).append(": ").append(entry.value.Dump(true, 1));
            separator = ",\n  ";
        }
    text += _count == 0 ? "}\n" : "\n}\n";
    return text;
}

namespace {

using Members = std::vector<std::pair<std::string_view, std::string_view>>;

/// The JSON text of each member of a record: its key and its value. None when the record itself is not whole; only
/// its own structure is checked, and each value is left to be parsed on its own.
std::optional<Members> SplitRecord(std::string_view text) {
    // The members are views into `text`, which must outlive them. Keys keep their quotes and
    // escapes, to be parsed later like the values.
    Members members;
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    };
    const auto skipText = [&] { // from its opening quote to after its closing one
        // A backslash steps over the character after it, so an escaped quote does not end the
        // text.
        for (++at; at < text.size() && text[at] != '"'; ++at)
            at += text[at] == '\\' ? 1 : 0;
        return at++ < text.size();
    };
    skipSpace();
    if (at == text.size() || text[at++] != '{')
        return std::nullopt;
    skipSpace();
    for (bool more = at == text.size() || text[at] != '}'; more;) {
        const std::size_t keyStart = at;
        if (at == text.size() || text[at] != '"' || !skipText())
            return std::nullopt;
        const std::string_view key = text.substr(keyStart, at - keyStart);
        skipSpace();
        if (at == text.size() || text[at++] != ':')
            return std::nullopt;
        const std::size_t valueStart = at;
        // A value runs to the first ',' or '}' outside brackets: in `{"a": [1, 2], "b": 3}` the
        // comma after 1 is at depth 1 and is passed over. Kinds of bracket are not matched, so
        // `[1}` is left for the parser to refuse, at the cost of that key alone.
        for (int depth = 0; at < text.size() && (depth > 0 || (text[at] != ',' && text[at] != '}'));) {
            if (text[at] == '"') {
                if (!skipText())
                    return std::nullopt;
                continue;
            }
            depth += text[at] == '{' || text[at] == '[' ? 1 : text[at] == '}' || text[at] == ']' ? -1 : 0;
            // Only a stray ']' can get here, since a '}' at depth 0 has already ended the loop.
            if (depth < 0)
                return std::nullopt;
            ++at;
        }
        if (at == text.size())
            return std::nullopt;
        members.emplace_back(key, text.substr(valueStart, at - valueStart));
        more = text[at] == ',';
        at += more ? 1 : 0;
        skipSpace();
    }
    if (at == text.size() || text[at++] != '}')
        return std::nullopt;
    skipSpace();
    if (at != text.size())
        return std::nullopt;
    return members;
}

} // namespace

// The copy is built aside and put in `_files` last, so when this throws, an earlier copy of the
// same path stays as it was.
void SaveStore::CacheFile(const std::string& path) {
    const std::string text = GetHost().GetFiles().Read(path);
    CachedFile file;
    bool isDamaged = false;
    // A damaged entry costs only its key: it is logged, naming the file and the key, and left out. The file is then
    // written again at its next store, whatever else changes, so that it says what the game holds.
    const auto add = [&](const std::string& key, const auto& read) {
        try {
            Within(key, [&] {
                Value entry = read();
                entry.At("value");
                entry.KeepLastValues(); // of a key written twice inside an entry, the last value wins, as elsewhere
                file.Set(key, std::move(entry));
            });
        } catch (const Error& failure) {
            Log::Error("{}: {}", path, failure.what());
            isDamaged = true;
        }
    };
    try {
        Value entries = Value::Parse(text);
        file.Reserve(entries.Keys().size());
        for (std::size_t i = 0; i < entries.Keys().size(); ++i)
            add(entries.Keys()[i], [&] { return std::move(entries[i]); });
    } catch (const Error& failure) {
        // A file that is whole but for some of its entries, one nested too deep or holding a number too large, say,
        // is read entry by entry. Any other is no readable save.
        const auto members = SplitRecord(text);
        // Every key must be readable. One that is not clears the list, so the sizes differ below
        // and the whole file is refused.
        std::vector<std::string> keys;
        try {
            for (const auto& member : members.value_or(Members()))
                keys.push_back(Value::Parse(member.first).AsText());
        } catch (const Error&) {
            keys.clear();
        }
        if (!members || keys.size() != members->size())
            throw Error("{}: {}", path, failure.what());
        file = CachedFile();
        for (std::size_t i = 0; i < keys.size(); ++i)
            add(keys[i], [&] { return Value::Parse((*members)[i].second); });
    }
    file.changed = isDamaged;
    _files[path] = std::move(file);
}

bool SaveStore::Store(const std::string& path) {
    const auto found = _files.find(path);
    if (found == _files.end() || !found->second.changed)
        return true;
    try {
        WriteWithFolder(path, found->second.Dump());
    } catch (const Error& failure) {
        TellUnwritten(fmt::format("{} was not written: {}", path, failure.what()));
        return false;
    }
    found->second.changed = false;
    TellWritten(path);
    return true;
}

void SaveStore::TellUnwritten(const std::string& what) {
    _lastUnwritten = what;
    // While telling is off, the cause is not put in the set, so it is still logged when it comes
    // back later.
    if (_isTellingUnwritten && _toldUnwritten.insert(what).second)
        Log::Error("The save {} (told once, until a save is written again)", what);
}

void SaveStore::TellWritten(const std::string& path) {
    if (!_toldUnwritten.empty())
        Log::Info("The save {} was written: saves are written again", path);
    _toldUnwritten.clear();
    _lastUnwritten.clear();
}

// Does not ask whether the copy has changed, since a new folder needs the file in any case. For
// "saves/one/a.json" and a staging of "saves/one.new", the text goes to "saves/one.new/a.json",
// and the rename then turns that folder into "saves/one". `path` must contain a slash.
bool SaveStore::StoreInNewFolder(const std::string& path, const std::string& staging) {
    const auto found = _files.find(path);
    if (found == _files.end())
        return true;
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    Files& files = GetHost().GetFiles();
    bool isLinked = false;
    try {
        if ((isLinked = files.IsLink(staging))) // left as it is, for whoever made it
            throw Error("{} is a symbolic link, and a save is never written through one", staging);
        files.Remove(staging); // what an interrupted write left
        files.MakeFolder(staging);
        files.WriteNew(staging + path.substr(slash), found->second.Dump());
        files.MakeFolder(folder.substr(0, folder.rfind('/')));
        files.Rename(staging, folder);
    } catch (const Error& failure) {
        TellUnwritten(fmt::format("{} was not written: {}", path, failure.what()));
        try {
            if (!isLinked)
                files.Remove(staging);
        } catch (const Error&) { // NOLINT(bugprone-empty-catch): the next write clears it
        }
        return false;
    }
    found->second.changed = false;
    TellWritten(path);
    return true;
}

void SaveStore::DeleteFolder(const std::string& folder) {
    // The added slash keeps the copy of "saves/10/a.json" when "saves/1" is deleted.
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
    return IsCached(path) ? _files.at(path).Keys() : std::vector<std::string>();
}

std::size_t SaveStore::KeyCount(const std::string& path) const {
    return IsCached(path) ? _files.at(path).Count() : 0;
}

void SaveStore::DeleteKey(const std::string& path, std::string_view key) {
    if (const auto found = _files.find(path); found != _files.end() && found->second.Erase(key))
        found->second.changed = true;
}

void SaveStore::DeleteKeys(const std::string& path, const std::function<bool(const std::string& key)>& which) {
    if (const auto found = _files.find(path); found != _files.end() && found->second.EraseIf(which))
        found->second.changed = true;
}

void SaveStore::Put(const std::string& path, std::string_view key, std::string type, Value value) {
    if (!MakeStorable(value))
        Log::Warning("'{}' holds something without an id, which a save cannot find again", key);
    Value entry = Value::Record();
    entry.Set("type", std::move(type)).Set("value", std::move(value));
    // A path without a copy starts as an empty one, and Store would then write just what was put
    // since. A file that already exists must go through CacheFile first if its other keys are to
    // stay.
    CachedFile& file = _files[path];
    // Putting an equal entry again leaves `changed` alone and so costs no write.
    if (const Value* old = file.Find(key); old && *old == entry)
        return;
    file.Set(key, std::move(entry));
    file.changed = true;
}

bool SaveStore::Read(const std::string& path, std::string_view key,
                     const std::function<void(const Value&)>& read) const {
    const auto file = _files.find(path);
    const Value* entry = file != _files.end() ? file->second.Find(key) : nullptr;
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

// Drops template arguments: a name such as "vector<int>" gives "list", "Ref<Picture>" gives "Ref",
// and one without '<' is kept whole.
std::string SaveStore::TypeName(const std::type_info& type) {
    const std::string name = BareName(type);
    if (type == typeid(std::string))
        return "string";
    return name.starts_with("vector<") ? "list" : name.substr(0, name.find('<'));
}

} // namespace Engine
