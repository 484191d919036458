#pragma once

#include "engine/store/SaveAdapter.h"

#include <cstdint>
#include <set>

namespace Engine {

struct Picture;

/// Save files of keyed values, as `Service<SaveStore>()`. Reads and writes go to a copy of the file in memory,
/// by its path; only `Store` touches the disk.
class SaveStore {
public:
    template <class Adapter>
    void AddAdapter() {
        _adapters.emplace_back(Adapter());
    }
    SaveAdapter AdapterOf(const Object& object) const;

    bool IsCached(const std::string& path) const { return _files.contains(path); }
    /// Throws, naming the file, when it is no readable save.
    void CacheFile(const std::string& path);
    /// Writes the copy safely if it has changed. A failure is logged, leaves the old file whole and gives false.
    bool Store(const std::string& path);
    /// For a file whose folder does not exist yet: writes it in `staging` and moves that folder into place, so that
    /// the folder appears with the file in it or not at all. `staging` must be in the same parent folder, so that the
    /// move never crosses to another disk. A failure is logged and gives false; a `staging` that is a symbolic link is
    /// one, and is left alone.
    bool StoreInNewFolder(const std::string& path, const std::string& staging);
    /// Logs that a save was not written, as "PATH was not written: WHY": once for each cause until a save is written
    /// again, which is told in one line, so that a full disk fills no log.
    void TellUnwritten(const std::string& what);
    /// What the last save that was not written was told, or would have been; empty once a save is written again.
    const std::string& LastUnwritten() const { return _lastUnwritten; }
    /// While off, a save that is not written is only kept in `LastUnwritten`, for a caller that tells the cause in its
    /// own words; a later one that fails alike is told then.
    void SetTellingUnwritten(bool isTelling) { _isTellingUnwritten = isTelling; }
    /// Drops the copy of a file that was never written, so that the next read goes to the disk.
    void Forget(const std::string& path) { _files.erase(path); }
    /// With everything in it, and the copies of its files.
    void DeleteFolder(const std::string& folder);

    // PNG files go straight to and from the disk. Both throw, naming the file; a failed write leaves the old one whole.
    static void SaveImage(const std::string& path, const Picture& picture);
    /// Empty when there is no such file.
    static std::optional<Picture> LoadImage(const std::string& path);

    /// In the order in which they were first written. A key is held once: of one read twice, the last value wins.
    std::vector<std::string> Keys(const std::string& path) const;
    std::size_t KeyCount(const std::string& path) const;
    void DeleteKey(const std::string& path, std::string_view key);
    /// Every key for which `which` is true, at once.
    void DeleteKeys(const std::string& path, const std::function<bool(const std::string& key)>& which);

    /// An asset or component is written through its adapter; a `Ref` as a reference.
    template <class T>
    void Save(const std::string& path, std::string_view key, const T& value) {
        if constexpr (std::is_base_of_v<Object, T>)
            Put(path, key, Service<Types>().NameOf(value), AdapterOf(value).WriteComponent(value));
        else
            Put(path, key, TypeName(typeid(T)), ToValue(value));
    }

    /// False when the key is missing. A value of the wrong shape throws, naming the file and the key.
    template <class T>
    bool LoadInto(const std::string& path, std::string_view key, T& target) const {
        return Read(path, key, [&](const Value& value) {
            if constexpr (std::is_base_of_v<Object, T>) {
                AdapterOf(target).ReadComponent(value, target);
            } else {
                SaveReader reader;
                FromValue(value, target, reader);
            }
        });
    }

    void Put(const std::string& path, std::string_view key, std::string type, Value value);
    bool Read(const std::string& path, std::string_view key, const std::function<void(const Value&)>& read) const;

private:
    /// Entries by key, kept in their order and found by hash.
    class CachedFile {
    public:
        const Value* Find(std::string_view key) const;
        void Set(std::string_view key, Value entry);
        bool Erase(std::string_view key);
        /// True when any was erased.
        bool EraseIf(const std::function<bool(const std::string& key)>& which);
        std::vector<std::string> Keys() const;
        std::size_t Count() const { return _count; }
        void Reserve(std::size_t count);
        /// The file's text.
        std::string Dump() const;

        bool changed = false;

    private:
        struct Entry {
            std::string key;
            Value value;
            std::size_t hash = 0;
            bool erased = false;
        };
        // A slot holds the top half of the key's hash over an entry's index, so that most misses read no entry.
        static constexpr std::uint64_t Free = UINT64_MAX;
        static std::uint64_t SlotValue(std::size_t hash, std::size_t index) {
            return (static_cast<std::uint64_t>(hash) & 0xffff'ffff'0000'0000) | index;
        }

        std::size_t Index(std::size_t slot) const { return _slots[slot] & 0xffff'ffff; }
        /// Where the key is, or the free slot where it would go.
        std::size_t SlotOf(std::string_view key, std::size_t hash) const;
        /// Makes room for that many entries, and indexes the live ones anew.
        void Rebuild(std::size_t capacity);

        // An erased entry stays as a hole until the holes outnumber the rest. The slots, by linear probing, hold the
        // indices of the live entries and are never more than half full.
        std::vector<Entry> _entries;
        std::vector<std::uint64_t> _slots;
        std::size_t _count = 0, _holes = 0;
    };

    static std::string TypeName(const std::type_info& type);
    void TellWritten(const std::string& path);

    std::vector<SaveAdapter> _adapters;
    std::map<std::string, CachedFile> _files;
    std::set<std::string> _toldUnwritten;
    std::string _lastUnwritten;
    bool _isTellingUnwritten = true;
};

} // namespace Engine
