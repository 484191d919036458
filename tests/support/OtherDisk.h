#pragma once

#include "desktop/DiskFiles.h"

#include <cstdint>
#include <string>

namespace Testing {

/// A small disk of its own for one test, as a second drive would be: mounted on a new folder, in mounts that only
/// this process sees, and gone with this object. Where this process may not mount, `IsMounted` is false and `Why`
/// says why.
class OtherDisk {
public:
    explicit OtherDisk(std::uint64_t bytes = std::uint64_t{8} << 20);
    ~OtherDisk();
    OtherDisk(const OtherDisk&) = delete;
    OtherDisk& operator=(const OtherDisk&) = delete;

    bool IsMounted() const { return _why.empty(); }
    const std::string& Why() const { return _why; }
    const std::string& Path() const { return _path; }

    /// Every write on it then fails as on a disk that is write-protected, or works again.
    void SetReadOnly(bool isReadOnly);
    /// Takes all the room that is left on it, or gives it back.
    void Fill(bool isFull);

private:
    Desktop::TemporaryFolder _folder;
    std::string _path, _why;
};

} // namespace Testing
