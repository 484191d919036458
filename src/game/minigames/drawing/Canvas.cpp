/*
 * Creates a canvas of opaque white pixels and merges changed areas into one bounding rectangle.
 */
#include "game/minigames/drawing/Canvas.h"

#include <algorithm>

namespace Pravik::Drawing {

Canvas::Canvas(int width, int height)
    : pixels(static_cast<std::size_t>(width) * height, {255, 255, 255, 255}), width(width), height(height) {}

void Canvas::MarkChanged(Engine::PixelRect area) {
    const Engine::PixelRect old = changed.width > 0 ? changed : area;
    const int left = std::min(old.x, area.x), bottom = std::min(old.y, area.y);
    // Merging {2, 2, 3, 3} with {4, 1, 4, 2} gives {2, 1, 6, 4}.
    changed = {left, bottom, std::max(old.x + old.width, area.x + area.width) - left,
               std::max(old.y + old.height, area.y + area.height) - bottom};
}

} // namespace Pravik::Drawing
