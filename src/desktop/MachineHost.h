#pragma once

#include "desktop/CurlWeb.h"
#include "desktop/DiskFiles.h"
#include "engine/host/Host.h"

namespace Desktop {

/// What the desktop host and the scripted host do alike.
class MachineHost : public Engine::Host {
public:
    Engine::Files& GetFiles() override { return _files; }
    Engine::Web& GetWeb() override { return _web; }
    void WriteLog(Engine::LogLevel level, std::string_view text) override;
    std::string LocalTime() override;
    std::uint64_t UniqueBits() override;
    std::optional<std::string> Environment(const std::string& variable) override;
    bool StartIfSignedBy(const std::string& program, const std::string& keyFile,
                         const std::vector<std::string>& withheld) override;
    void CheckProgramsCanRunFrom(const std::string& folder) override;

private:
    DiskFiles _files;
    CurlWeb _web;
};

/// One line. For a terminal the mark-up of its text (b, i, color, size) becomes bold, italics and colour; elsewhere
/// it is left out. Any other text between angle brackets stays as written.
std::string FormatLogLine(Engine::LogLevel level, std::string_view text, bool forTerminal);

/// Ours, in the user's folder that the variable names or else in the usual one. Empty when there is no home.
std::string UserFolder(const char* variable, const char* usual);

/// The bundled story: beside the program, or in the source tree that it was built from.
std::string DefaultContentFolder();

/// For a game started with standard input, output or error closed, as some launchers and services start it: each one
/// closed reads and writes nothing from then on, so that no file opened later takes its place and gets the log, and a
/// log line that nobody reads any more never ends the game. First thing, before anything opens a file.
void OpenClosedStreams();

/// The lock that keeps every other copy of the game off the data folder, or why there is none.
struct DataFolderLock {
    /// Empty when another copy holds it, or the folder cannot hold saves.
    std::unique_ptr<Engine::Files::Lock> lock;
    /// Why the folder cannot hold saves: the system's cause, when it is no folder and cannot be made one. Then
    /// nothing was made.
    std::string unusable;
};
/// Takes the lock, making the folder first when nothing is at its path. A folder that cannot be locked, as on a file
/// system without locks, keeps no copy off: that is said in a warning on standard error, and the lock holds nothing.
DataFolderLock LockDataFolder(Engine::Files& files, const std::string& folder);

} // namespace Desktop
