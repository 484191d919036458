#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <string>

namespace Engine {

class Display;
class Files;

/// The one interface to the machine.
class Host {
public:
    enum class Platform { Linux, MacOS, Windows };

    virtual ~Host() = default;

    virtual Files& GetFiles() = 0;
    virtual Display& GetDisplay() = 0;
    virtual void WriteLog(LogLevel level, std::string_view text) = 0;

    /// The local date and time, as in "2026-03-01T09:30:00.250", which sorts as text.
    virtual std::string LocalTime() = 0;
    /// Random bits from outside the game's generator, for identifiers that no other run may repeat.
    virtual std::uint64_t UniqueBits() = 0;

    std::string contentFolder, dataFolder;
    Platform platform = Platform::Linux;
};

/// The host of the running game.
Host& GetHost();
void SetHost(Host& host);

/// A new identifier in the standard form of 36 characters.
std::string NewGuid();

} // namespace Engine
