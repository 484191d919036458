/*
 * Creates the real display on first need, at the size last set, and counts logged errors on their
 * way to the base host.
 */
#include "drive/ScriptedHost.h"

#include <algorithm>

namespace Drive {

Desktop::SdlDisplay& OffscreenDisplay::Real() {
    if (!_real)
        _real = std::make_unique<Desktop::SdlDisplay>(Desktop::SdlDisplay::Mode::Offscreen, static_cast<int>(_size.x),
                                                      static_cast<int>(_size.y));
    return *_real;
}

void OffscreenDisplay::Resize(int width, int height) {
    if (_real)
        _real->Resize(width, height);
    _size = Engine::Vec2(width, height);
}

// Starts OpenGL if nothing has yet. Rows are swapped top for bottom in place; of 5 rows, 2 pairs
// change and the middle one stays.
Engine::Picture OffscreenDisplay::Capture() {
    Engine::Picture picture{static_cast<int>(_size.x), static_cast<int>(_size.y), Real().ReadPixels()};
    const auto row = [&](int y) { return picture.pixels.begin() + std::ptrdiff_t{y} * picture.width; };
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

void ScriptedHost::WriteLog(Engine::LogLevel level, std::string_view text) {
    errorCount += level == Engine::LogLevel::Error ? 1 : 0;
    MachineHost::WriteLog(level, text);
}

} // namespace Drive
