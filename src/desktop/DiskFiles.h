#pragma once

#include "engine/host/Files.h"

namespace Desktop {

class DiskFiles : public Engine::Files {
public:
    Kind KindOf(const std::string& path) override;
    bool IsLink(const std::string& path) override;
    std::string Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void WriteNew(const std::string& path, std::string_view bytes) override;
    void WriteSoon(const std::string& path, std::string_view bytes) override;
    std::vector<Kept> ListKept(const std::string& folder) override;
    void MarkUsed(const std::string& path) override;
    Space SpaceAt(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> List(const std::string& folder) override;
    void MakeFolder(const std::string& path) override;
    void MakePrivateFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    std::unique_ptr<Lock> LockFolder(const std::string& folder) override;
};

/// Sets the mode of an open file. Throws "cannot ACTION PATH: WHY", saying that the disk keeps no file permissions
/// where it refuses the owner, who may otherwise always change them.
void SetMode(int descriptor, unsigned mode, std::string_view action, const std::string& path);

/// A new folder that only this user can enter, removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Desktop
