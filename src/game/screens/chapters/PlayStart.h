#pragma once

#include "engine/core/Routine.h"

#include <string>
#include <vector>

// The way from the menus into play, shared by the play button and the chapter tiles.
namespace Quorvel {

void FadeOutMenuMusic();

/// Loads the first of `scenes` that can be loaded, entering play within that change; the scene sees `previousScene`
/// as the one before it. When none can, the menus stay, and their music comes back.
Engine::Routine EnterPlay(std::vector<std::string> scenes, std::string previousScene);

} // namespace Quorvel
