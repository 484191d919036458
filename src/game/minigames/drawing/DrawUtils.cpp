#include "game/minigames/drawing/DrawUtils.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Pravik::Drawing::DrawUtils {

namespace {

/// Calls back with the two points of the outline at each whole step `along` one axis, which runs from `from` to `to`.
void CrossEllipse(int from, int to, int low, int high, const SetPixel& setPoint) {
    for (int along = from; along <= to; ++along) {
        const double place = from == to ? 0 : 2.0 * (along - from) / (to - from) - 1;
        const int inset = static_cast<int>(std::lround((1 - std::sqrt(1 - place * place)) * (high - low) / 2));
        setPoint(along, low + inset);
        setPoint(along, high - inset);
    }
}

} // namespace

void PlotLine(int x0, int y0, int x1, int y1, const SetPixel& setPixel) {
    for (int y = y0;; y += y1 > y0 ? 1 : -1) {
        const Span span = LineOnRow(x0, y0, x1, y1, y);
        for (int step = 0; step <= span.right - span.left; ++step)
            setPixel(x1 > x0 ? span.left + step : span.right - step, y);
        if (y == y1)
            return;
    }
}

// The line takes one step along its longer axis at a time, and rounds the other, with halves away from its start.
Span LineOnRow(int x0, int y0, int x1, int y1, int y) {
    const std::int64_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), row = std::abs(y - y0);
    std::int64_t first = 0, last = dx;
    if (dy > dx) {
        first = last = (2 * row * dx + dy) / (2 * dy);
    } else if (dy > 0) {
        const auto firstOn = [&](std::int64_t later) { return ((2 * later - 1) * dx + 2 * dy - 1) / (2 * dy); };
        first = row == 0 ? 0 : firstOn(row);
        last = std::min(dx, firstOn(row + 1) - 1);
    }
    const int near = static_cast<int>(first), far = static_cast<int>(last);
    return x1 > x0 ? Span{x0 + near, x0 + far} : Span{x0 - far, x0 - near};
}

void PlotCircle(int centreX, int centreY, int radius, const SetPixel& setPixel) {
    PlotEllipseRect(centreX - radius, centreY - radius, centreX + radius, centreY + radius, setPixel);
}

void PlotEllipseRect(int x0, int y0, int x1, int y1, const SetPixel& setPixel) {
    const auto [left, right] = std::minmax(x0, x1);
    const auto [bottom, top] = std::minmax(y0, y1);
    // Columns leave gaps where the outline is steep, and rows where it is flat.
    CrossEllipse(left, right, bottom, top, setPixel);
    CrossEllipse(bottom, top, left, right, [&](int y, int x) { setPixel(x, y); });
}

void PlotLineWidth(int x0, int y0, int x1, int y1, float width,
                   const std::function<void(int x, int y, float alpha)>& setPixel) {
    const Engine::Vec2 start(x0, y0), line(x1 - x0, y1 - y0);
    const float reach = (width + 1) / 2, squared = std::max(1.f, glm::dot(line, line));
    const int margin = static_cast<int>(reach);
    for (int y = std::min(y0, y1) - margin; y <= std::max(y0, y1) + margin; ++y) {
        for (int x = std::min(x0, x1) - margin; x <= std::max(x0, x1) + margin; ++x) {
            const Engine::Vec2 point = Engine::Vec2(x, y) - start;
            const float distance = glm::distance(point, line * Engine::Clamp01(glm::dot(point, line) / squared));
            if (distance < reach)
                setPixel(x, y, std::min(1.f, reach - distance));
        }
    }
}

} // namespace Pravik::Drawing::DrawUtils
