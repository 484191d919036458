#pragma once

#include "drive/Driver.h"

namespace Drive {

/// The lines that stand in for a player's hands: tap, move, press, release, scroll, pointer, key, type and pad.
/// Each lets the frames pass in which the game takes it.
void AddInputCommands(Driver& driver);

} // namespace Drive
