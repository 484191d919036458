#pragma once

#include "desktop/DiskFiles.h"
#include "engine/host/Host.h"

namespace Desktop {

/// What the desktop host and the scripted host do alike.
class MachineHost : public Engine::Host {
public:
    Engine::Files& GetFiles() override { return _files; }
    void WriteLog(Engine::LogLevel level, std::string_view text) override;
    std::string LocalTime() override;
    std::uint64_t UniqueBits() override;

private:
    DiskFiles _files;
};

/// One line. For a terminal its mark-up becomes colour; elsewhere it stays as written.
std::string FormatLogLine(Engine::LogLevel level, std::string_view text, bool forTerminal);

/// The bundled story: beside the program, or in the source tree that it was built from.
std::string DefaultContentFolder();

} // namespace Desktop
