#include "desktop/DiskFiles.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <list>
#include <mutex>

namespace Desktop {

namespace {

namespace fs = std::filesystem;

void Check(std::error_code code, std::string_view action, const std::string& path) {
    if (code)
        throw Engine::Error("cannot {} {}: {}", action, path, code.message());
}

void Check(bool succeeded, std::string_view action, const std::string& path) {
    if (!succeeded)
        Check(std::error_code(errno, std::generic_category()), action, path);
}

struct OpenFile {
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
    const int descriptor;
};

void WriteOpened(const std::string& path, int flags, std::string_view bytes) {
    const OpenFile file(path, flags);
    Check(file.descriptor >= 0, "write", path);
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        Check(count >= 0 || errno == EINTR, "write", path);
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    Check(fsync(file.descriptor) == 0 || errno == EINVAL, "write", path);
}

/// A folder that this game holds a lock on, as it was when locked.
struct Held {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
};

/// Every lock of this game's at once, since the host's files and those that locked the data folder before the host
/// existed are not one object.
struct HeldFolders {
    std::mutex mutex;
    std::list<Held> folders;
};

HeldFolders& Holdings() {
    static HeldFolders held;
    return held;
}

/// A write below a locked folder goes only where its path still leads to the folder that was locked: one moved away
/// and replaced, as by a backup put back while the game plays, may be another copy's now.
void CheckStillHeld(const std::string& path) {
    HeldFolders& held = Holdings();
    const std::scoped_lock guard(held.mutex);
    for (const Held& folder : held.folders) {
        if (path != folder.path && !path.starts_with(folder.path + "/"))
            continue;
        struct stat status {};
        if (stat(folder.path.c_str(), &status) != 0 || status.st_dev != folder.device || status.st_ino != folder.inode)
            throw Engine::Error("cannot write {}: {} was moved or replaced while the game played, so nothing more is "
                                "written there",
                                path, folder.path);
    }
}

} // namespace

Engine::Files::Kind DiskFiles::KindOf(const std::string& path) {
    std::error_code code;
    const fs::file_status status = fs::status(path, code);
    if (status.type() == fs::file_type::not_found)
        return Kind::Missing;
    Check(code, "examine", path);
    return fs::is_directory(status) ? Kind::Folder : Kind::File;
}

bool DiskFiles::IsLink(const std::string& path) {
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    if (status.type() == fs::file_type::not_found)
        return false;
    Check(code, "examine", path);
    return fs::is_symlink(status);
}

std::string DiskFiles::Read(const std::string& path) {
    // Without waiting: a FIFO would hold the game until someone wrote into it.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    Check(file.descriptor >= 0, "read", path);
    struct stat status {};
    Check(fstat(file.descriptor, &status) == 0, "read", path);
    if (!S_ISREG(status.st_mode))
        throw Engine::Error("cannot read {}: it is not a regular file", path);
    const auto tooLarge = [&] {
        return Engine::Error("cannot read {}: it holds more than {} MB, far more than any file of the game", path,
                             ReadLimit >> 20);
    };
    if (static_cast<std::uint64_t>(status.st_size) > ReadLimit)
        throw tooLarge();
    // Read straight into room for what the file holds now, and one byte more, to find its end at once.
    std::string bytes(status.st_size > 0 ? status.st_size + 1 : 1 << 16, '\0');
    std::size_t filled = 0;
    while (const ssize_t count = read(file.descriptor, bytes.data() + filled, bytes.size() - filled)) {
        Check(count > 0 || errno == EINTR, "read", path);
        filled += std::max<ssize_t>(count, 0);
        if (filled > ReadLimit)
            throw tooLarge(); // it grows as it is read
        if (filled == bytes.size())
            bytes.resize(std::min<std::size_t>(2 * bytes.size(), ReadLimit + 1));
    }
    bytes.resize(filled);
    return bytes;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
    CheckStillHeld(path);
    WriteOpened(path, O_WRONLY | O_CREAT | O_TRUNC, bytes);
}

void DiskFiles::WriteNew(const std::string& path, std::string_view bytes) {
    CheckStillHeld(path);
    // Exclusive: never through a link, nor into a file that was there before.
    WriteOpened(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
}

void DiskFiles::WriteSoon(const std::string& path, std::string_view bytes) {
    CheckStillHeld(path);
    // A name of its own, so that two games making the same file do not write into each other's.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    Check(descriptor >= 0, "write", path);
    const auto fail = [&] {
        const std::error_code code(errno, std::generic_category());
        close(descriptor);
        unlink(temporary.c_str());
        Check(code, "write", path);
    };
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR)
            fail();
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    if (rename(temporary.c_str(), path.c_str()) != 0)
        fail();
    close(descriptor);
}

// A file's time of use is its time of last access, which only the cache sets on purpose: its time of writing stays.
std::vector<Engine::Files::Kept> DiskFiles::ListKept(const std::string& folder) {
    std::vector<Kept> kept;
    const auto names = KindOf(folder) == Kind::Folder ? List(folder) : std::vector<std::string>();
    for (const std::string& name : names) {
        struct stat status {};
        if (stat((fs::path(folder) / name).c_str(), &status) == 0 && S_ISREG(status.st_mode))
            kept.push_back({name, static_cast<std::uint64_t>(status.st_size),
                            status.st_atim.tv_sec * std::int64_t{1'000'000'000} + status.st_atim.tv_nsec});
    }
    return kept;
}

void DiskFiles::MarkUsed(const std::string& path) {
    CheckStillHeld(path);
    const timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    Check(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0, "mark as used", path);
}

Engine::Files::Space DiskFiles::SpaceAt(const std::string& path) {
    struct statvfs disk {};
    Check(statvfs(path.c_str(), &disk) == 0, "measure the disk of", path);
    return {std::uint64_t{disk.f_bavail} * disk.f_frsize, std::uint64_t{disk.f_blocks} * disk.f_frsize};
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    CheckStillHeld(from);
    CheckStillHeld(to);
    Check(rename(from.c_str(), to.c_str()) == 0, "rename to", to);
    // The new name is only safe from a power cut once its folder is on the disk. Not every file system can say so.
    const OpenFile folder(fs::path(to).parent_path(), O_RDONLY);
    fsync(folder.descriptor);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) {
    std::error_code code;
    std::vector<std::string> names;
    for (fs::directory_iterator entry(folder, code); !code && entry != fs::directory_iterator(); entry.increment(code))
        if (entry->path().filename() != LockName)
            names.push_back(entry->path().filename());
    Check(code, "list", folder);
    std::sort(names.begin(), names.end());
    return names;
}

void DiskFiles::MakeFolder(const std::string& path) {
    CheckStillHeld(path);
    std::error_code code;
    fs::create_directories(path, code);
    // "File exists" would hide the likeliest cause: a link to a disk that is not there.
    if (code == std::errc::file_exists)
        for (fs::path at = path; at.has_relative_path(); at = at.parent_path()) {
            std::error_code ignored;
            if (fs::is_symlink(fs::symlink_status(at, ignored)) && !fs::exists(at, ignored))
                throw Engine::Error("cannot create {}: {} is a symbolic link to nothing", path, at.string());
        }
    Check(code, "create", path);
}

void DiskFiles::MakePrivateFolder(const std::string& path) {
    MakeFolder(fs::path(path).parent_path());
    Check(mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST, "create", path);
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    struct stat status {};
    if (folder.descriptor < 0 && (errno == ENOTDIR || errno == ELOOP) && lstat(path.c_str(), &status) == 0 &&
        S_ISLNK(status.st_mode))
        throw Engine::Error("cannot use {}: it is a symbolic link, not a folder", path);
    Check(folder.descriptor >= 0 && fstat(folder.descriptor, &status) == 0, "examine", path);
    if (status.st_uid != geteuid())
        throw Engine::Error("{} belongs to another user", path);
    SetMode(folder.descriptor, S_IRWXU, "protect", path);
}

void DiskFiles::Remove(const std::string& path) {
    CheckStillHeld(path);
    std::error_code code;
    fs::remove_all(path, code);
    Check(code, "remove", path);
}

namespace {

class FolderLock final : public Engine::Files::Lock {
public:
    FolderLock(int descriptor, std::list<Held>::iterator held) : _descriptor(descriptor), _held(held) {}
    ~FolderLock() override {
        HeldFolders& held = Holdings();
        const std::scoped_lock guard(held.mutex);
        held.folders.erase(_held);
        close(_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    const int _descriptor;
    const std::list<Held>::iterator _held;
};

} // namespace

std::unique_ptr<Engine::Files::Lock> DiskFiles::LockFolder(const std::string& folder) {
    const int inFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(inFolder >= 0, "lock", folder);
    struct stat status {};
    if (fstat(inFolder, &status) != 0) {
        const std::error_code cause(errno, std::generic_category());
        close(inFolder);
        Check(cause, "lock", folder);
    }
    // On a network disk an exclusive lock is one on the whole of a file, which must be open for writing: a folder
    // never is. So the lock is on a file in it, and on the folder itself only where nothing can be written there. The
    // kernel drops it with the last descriptor of this opening, which close-on-exec keeps from every program that the
    // game starts.
    int descriptor = openat(inFolder, LockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    const std::error_code unwritable(descriptor < 0 ? errno : 0, std::generic_category());
    if (descriptor >= 0)
        close(inFolder);
    else
        descriptor = inFolder;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(descriptor);
        if (cause == EWOULDBLOCK)
            return nullptr;
        if (unwritable)
            throw Engine::Error("cannot lock {}: {} cannot be opened for writing ({}), and its disk cannot lock the "
                                "folder itself",
                                folder, LockName, unwritable.message());
        Check(std::error_code(cause, std::generic_category()), "lock", folder);
    }
    HeldFolders& held = Holdings();
    const std::scoped_lock guard(held.mutex);
    // The first locked first, so that a write below both a folder and one in it that were replaced names the outer.
    held.folders.push_back({folder, status.st_dev, status.st_ino});
    return std::make_unique<FolderLock>(descriptor, std::prev(held.folders.end()));
}

void SetMode(int descriptor, unsigned mode, std::string_view action, const std::string& path) {
    if (fchmod(descriptor, static_cast<mode_t>(mode)) == 0)
        return;
    if (errno == EPERM)
        throw Engine::Error("cannot {} {}: its disk does not keep file permissions", action, path);
    Check(false, action, path);
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "quorvel-XXXXXX") {
    Check(mkdtemp(_path.data()) != nullptr, "create", _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace Desktop
