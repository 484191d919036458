#pragma once

#include "engine/core/Describe.h"

namespace Quorvel {

/// The version record: the update server's, or the one installed with the game.
struct GameSoftwareVersion {
    static void Describe(Engine::Type<GameSoftwareVersion>& type);
    /// Throws unless the text is such a record, with a version number. Unknown keys and nulls are passed over.
    static GameSoftwareVersion Parse(std::string_view json);

    std::string ProductName;
    int SimpleVersion = 0;
    std::string MacOSURL, MacFileName, WindowsURL, WindowsFileName;
};

} // namespace Quorvel
