#pragma once

#include "engine/core/Log.h"
#include "engine/host/InputEvent.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Display;
class Files;
class Speaker;
class Web;

/// The one interface to the machine.
class Host {
public:
    enum class Platform { Linux, MacOS, Windows };

    /// A picture for the mouse pointer, top row first and with straight alpha. Without pixels, the system's own.
    struct Cursor {
        int width = 0, height = 0;
        std::vector<Color32> pixels;
        Vec2 hotspot{0}; // from the top left
    };

    virtual ~Host() = default;

    virtual Files& GetFiles() = 0;
    virtual Display& GetDisplay() = 0;
    virtual void SetCursor(const Cursor& cursor) = 0;
    virtual Speaker& GetSpeaker() = 0;
    virtual Web& GetWeb() = 0;
    virtual void WriteLog(LogLevel level, std::string_view text) = 0;

    /// The local date and time, as in "2026-03-01T09:30:00.250", which sorts as text.
    virtual std::string LocalTime() = 0;
    /// Random bits from outside the game's generator, for identifiers that no other run may repeat.
    virtual std::uint64_t UniqueBits() = 0;
    /// None when the variable is not set.
    virtual std::optional<std::string> Environment(const std::string& variable) = 0;

    /// Runs the program without a shell and lets it outlive the game, if it bears the signature of the publisher whose
    /// public key is in `keyFile`. What runs is the very bytes that were checked, whatever is done to the file or its
    /// path meanwhile, and the memory that the game cannot give back stays small whatever the program's size. It gets
    /// the game's environment less every variable whose name begins with one of `withheld`. False only when it is not
    /// so signed; throws, saying why, when the key cannot be read or is no such key, the program is no regular file
    /// or cannot be read, the system forbids running it, or it cannot be started.
    virtual bool StartIfSignedBy(const std::string& program, const std::string& keyFile,
                                 const std::vector<std::string>& withheld) = 0;
    /// Throws, naming the folder, when the system forbids running programs from it, as on a disk mounted noexec: to
    /// be told before a long download.
    virtual void CheckProgramsCanRunFrom(const std::string& folder) = 0;

    /// What the player has done and the game has yet to take, oldest first.
    std::deque<InputEvent> inputEvents;
    std::string contentFolder, dataFolder;
    std::string cacheFolder;   // for what can be fetched again; it may not exist yet
    std::string drawingFolder; // where drawings rasterised once wait for the next start; none when empty
    std::uint64_t drawingFolderLimit = std::uint64_t{96} << 20; // in bytes; the longest unused drawings go first
    std::string language;                                       // the code of the one that the player prefers, if known
    Platform platform = Platform::Linux;
    /// The authors' tools, such as the developer panels, are within reach. A player never meets them otherwise.
    bool authoring = false;
};

/// The host of the running game.
Host& GetHost();
void SetHost(Host& host);

/// A new identifier in the standard form of 36 characters.
std::string NewGuid();

} // namespace Engine
