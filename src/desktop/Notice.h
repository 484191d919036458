#pragma once

#include <string>

namespace Desktop {

/// A few words for whoever is at the screen, in a small window of their own that closes by itself after `seconds`, or
/// sooner on a click, a key or its close button. Nothing happens where there is no display to show it on.
void ShowNotice(const std::string& title, const std::string& text, const std::string& fontFile, double seconds);

} // namespace Desktop
