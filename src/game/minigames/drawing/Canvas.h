#pragma once

#include "engine/host/Display.h"

namespace Pravik::Drawing {

/// The pixels that brushes paint. Row 0 is the bottom one.
struct Canvas {
    /// Opaque white.
    Canvas(int width, int height);

    Engine::Color32& At(int x, int y) { return pixels[x + static_cast<std::size_t>(y) * width]; }
    /// Grows `changed` to hold the area.
    void MarkChanged(Engine::PixelRect area);

    std::vector<Engine::Color32> pixels;
    int width, height;
    Engine::PixelRect changed; // since it was last shown
};

} // namespace Pravik::Drawing
