#pragma once

#include "game/core/StickerCollection.h"
#include "game/saves/SaveManager.h"

// The screens' way to the game manager's parts.
namespace Quorvel {

SaveManager& Saver();
StickerCollection& Collection();

/// The current profile, once the running game holds its data: one that was only selected, as for editing, is loaded
/// first. Without one it warns that there is nothing to do `purpose` for, and gives null.
Profile* RequireLoadedProfile(std::string_view purpose);

} // namespace Quorvel
