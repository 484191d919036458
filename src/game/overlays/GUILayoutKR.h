#pragma once

#include "engine/overlay/Gui.h"

#include <functional>

namespace Quorvel::GUILayoutKR {

/// A row that steps through values: its "<" and ">" buttons call back with minus and plus `increment`.
void Iterator(Engine::Gui& gui, std::string_view label, std::string_view value,
              const std::function<void(int)>& callback, int increment);

} // namespace Quorvel::GUILayoutKR
