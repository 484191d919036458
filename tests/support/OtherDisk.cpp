/*
 * Mounts a tmpfs of a chosen size over a fresh folder, in a mount namespace that this process has
 * to itself. The constructor settles the namespace first, once for the whole process. A refused
 * namespace or mount is kept as text in `_why`, which also decides `IsMounted`, while a folder
 * that cannot be made throws. The other methods act on the mounted path.
 */
#include "support/OtherDisk.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Testing {

namespace {

constexpr const char* Filler = "/filler";

/// Empty when this process has mounts of its own, which go with it: a test that stops half-way leaves none behind.
const std::string& OwnMounts() {
    static const std::string why = []() -> std::string {
        if (unshare(CLONE_NEWNS) != 0)
            return fmt::format("this process cannot have mounts of its own: {}", std::strerror(errno));
        // A new namespace can start with mounts that still pass changes to their peers, so
        // propagation is cut for the whole tree before anything is mounted.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return fmt::format("this process cannot keep its mounts to itself: {}", std::strerror(errno));
        return {};
    }();
    return why;
}

} // namespace

OtherDisk::OtherDisk(std::uint64_t bytes) : _path(_folder.Path() + "/disk"), _why(OwnMounts()) {
    if (!_why.empty())
        return;
    if (mkdir(_path.c_str(), 0700) != 0)
        throw Engine::Error("cannot create {}: {}", _path, std::strerror(errno));
    if (mount("tmpfs", _path.c_str(), "tmpfs", 0, fmt::format("size={},mode=0700", bytes).c_str()) != 0)
        _why = fmt::format("cannot mount a disk on {}: {}", _path, std::strerror(errno));
}

OtherDisk::~OtherDisk() {
    // Detaching works even while files on the disk are open, and comes before `_folder` is
    // destroyed.
    if (IsMounted())
        umount2(_path.c_str(), MNT_DETACH);
}

void OtherDisk::SetReadOnly(bool isReadOnly) {
    const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
    if (mount("tmpfs", _path.c_str(), "tmpfs", flags, nullptr) != 0)
        throw Engine::Error("cannot remount {}: {}", _path, std::strerror(errno));
}

void OtherDisk::Fill(bool isFull) {
    const std::string filler = _path + Filler;
    if (!isFull) {
        unlink(filler.c_str());
        return;
    }
    const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw Engine::Error("cannot write {}: {}", filler, std::strerror(errno));
    const std::string block(1 << 16, 'x');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    // Single bytes take what is too small for a block of 65536.
    while (write(descriptor, block.data(), 1) > 0) {
    }
    close(descriptor);
}

} // namespace Testing
