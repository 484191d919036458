#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The machine's files. Every operation that fails throws an `Error` naming the path.
class Files {
public:
    enum class Kind { Missing, File, Folder };

    virtual ~Files() = default;

    /// What a symbolic link leads to; `IsLink` tells the link itself.
    virtual Kind KindOf(const std::string& path) = 0;
    virtual bool IsLink(const std::string& path) = 0;
    /// Only a regular file, or a link to one, of at most `ReadLimit` bytes: anything else, a FIFO, a device or a file
    /// larger than any the game writes, fails at once, naming the path.
    virtual std::string Read(const std::string& path) = 0;
    static constexpr std::uint64_t ReadLimit = std::uint64_t{256} << 20;
    /// Creates or replaces the file, and returns once its bytes are on the disk.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// The same for a file made afresh: it fails when anything, a link included, is already at the path.
    virtual void WriteNew(const std::string& path, std::string_view bytes) = 0;
    /// Replaces a file at `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// The names in a folder, sorted, but for the file of a lock (`LockName`).
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    /// With its missing parents.
    virtual void MakeFolder(const std::string& path) = 0;
    /// The same, for one that only this user can enter. Throws when what is there belongs to another.
    virtual void MakePrivateFolder(const std::string& path) = 0;
    /// A file, or a folder with all that is in it. A missing one is no failure.
    virtual void Remove(const std::string& path) = 0;

    bool IsFile(const std::string& path) { return KindOf(path) == Kind::File; }
    bool IsFolder(const std::string& path) { return KindOf(path) == Kind::Folder; }
    /// Whether anything at all is at the path, a link to nothing included.
    bool IsAnythingAt(const std::string& path) { return IsLink(path) || KindOf(path) != Kind::Missing; }

    /// Writes a temporary file made afresh, and renames it: whatever happens, the path holds the old bytes or the
    /// new, and is never left as a link. A leftover temporary file, or a link in its place, is removed, not written
    /// into.
    void WriteSafely(const std::string& path, std::string_view bytes);
    /// The same for what can be made again, without waiting for the disk: after a power cut the file may be
    /// missing or damaged. Several threads may call it, and `Read`, at once, and two games may write one path.
    virtual void WriteSoon(const std::string& path, std::string_view bytes) { WriteSafely(path, bytes); }

    /// For a cache of such files, which keeps to a size by dropping the longest unused; several threads may call
    /// these at once too.
    struct Kept {
        std::string name;
        std::uint64_t size = 0;
        std::int64_t used = 0; // when last written or marked used, in nanoseconds since 1970
    };
    /// Each file in the folder, in no order. None when it is missing.
    virtual std::vector<Kept> ListKept(const std::string& folder) = 0;
    /// Notes that the file was used now, leaving its bytes and the time they were written as they are.
    virtual void MarkUsed(const std::string& path) = 0;
    /// The bytes that may still be written on the disk that holds the path, and all that it holds.
    struct Space {
        std::uint64_t free = 0, total = 0;
    };
    virtual Space SpaceAt(const std::string& path) = 0;

    /// The paths, from `folder`, of every file below it, sorted. None when it is missing.
    std::vector<std::string> ListTree(const std::string& folder);

    /// The file that `LockFolder` locks, inside the folder that it keeps: made once and never removed, and never one
    /// of the game's own files.
    static constexpr const char* LockName = ".lock";

    /// Held until it is destroyed, or until the game ends, however it ends.
    class Lock {
    public:
        virtual ~Lock() = default;
    };
    /// Keeps every other running game out of the folder while the lock lives: an exclusive lock on its `LockName`
    /// file, opened for writing as a network disk needs, so that it holds through every path that leads to the
    /// folder; on the folder itself only where nothing can be written in it. No program that the game starts inherits
    /// it. While it lives, nothing is written below the path it was taken by unless that path still leads to the very
    /// folder locked: writes to one moved or replaced meanwhile fail, saying so. Empty when another holds it, another
    /// lock of this game included; throws, naming the folder, when it is no folder or cannot be locked.
    virtual std::unique_ptr<Lock> LockFolder(const std::string& folder) = 0;
};

/// Whether the text names one entry of a folder, can lead nowhere else and is valid UTF-8.
bool IsPlainName(std::string_view name);
bool IsValidUtf8(std::string_view text);
/// The length of the well-formed UTF-8 character that the text starts with: no stray or missing continuation bytes,
/// no overlong form, no surrogate, nothing past U+10FFFF. 0 when there is none, or the text is empty.
std::size_t Utf8CharacterLength(std::string_view text);

} // namespace Engine
