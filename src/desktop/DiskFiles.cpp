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
    WriteOpened(path, O_WRONLY | O_CREAT | O_TRUNC, bytes);
}

void DiskFiles::WriteNew(const std::string& path, std::string_view bytes) {
    // Exclusive: never through a link, nor into a file that was there before.
    WriteOpened(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
}

void DiskFiles::WriteSoon(const std::string& path, std::string_view bytes) {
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
    const timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    Check(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0, "mark as used", path);
}

Engine::Files::Space DiskFiles::SpaceAt(const std::string& path) {
    struct statvfs disk {};
    Check(statvfs(path.c_str(), &disk) == 0, "measure the disk of", path);
    return {std::uint64_t{disk.f_bavail} * disk.f_frsize, std::uint64_t{disk.f_blocks} * disk.f_frsize};
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    Check(rename(from.c_str(), to.c_str()) == 0, "rename to", to);
    // The new name is only safe from a power cut once its folder is on the disk. Not every file system can say so.
    const OpenFile folder(fs::path(to).parent_path(), O_RDONLY);
    fsync(folder.descriptor);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) {
    std::error_code code;
    std::vector<std::string> names;
    for (fs::directory_iterator entry(folder, code); !code && entry != fs::directory_iterator(); entry.increment(code))
        names.push_back(entry->path().filename());
    Check(code, "list", folder);
    std::sort(names.begin(), names.end());
    return names;
}

void DiskFiles::MakeFolder(const std::string& path) {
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
    std::error_code code;
    fs::remove_all(path, code);
    Check(code, "remove", path);
}

namespace {

class FolderLock final : public Engine::Files::Lock {
public:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
    ~FolderLock() override { close(_descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    const int _descriptor;
};

} // namespace

std::unique_ptr<Engine::Files::Lock> DiskFiles::LockFolder(const std::string& folder) {
    // Read-only, so that a folder that refuses writes can be locked too. The kernel drops the lock with the last
    // descriptor of this opening, which close-on-exec keeps from every program the game starts.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(descriptor >= 0, "lock", folder);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        close(descriptor);
        if (cause == EWOULDBLOCK)
            return nullptr;
        Check(std::error_code(cause, std::generic_category()), "lock", folder);
    }
    return std::make_unique<FolderLock>(descriptor);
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
