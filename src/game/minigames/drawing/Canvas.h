#pragma once

#include "engine/core/Math.h"
#include "game/minigames/drawing/DrawUtils.h"

#include <vector>

namespace Pravik::Drawing {

/// The pixels that brushes paint. Row 0 is the bottom one.
struct Canvas {
    /// Opaque white.
    Canvas(int width, int height)
        : pixels(static_cast<std::size_t>(width) * height, {255, 255, 255, 255}), width(width), height(height),
          changed(height) {}

    Engine::Color32& At(int x, int y) { return pixels[x + static_cast<std::size_t>(y) * width]; }

    std::vector<Engine::Color32> pixels;
    int width, height;
    std::vector<DrawUtils::Span> changed; // of each row, since it was last shown
};

} // namespace Pravik::Drawing
