#include "game/minigames/drawing/Brush.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Pravik::Drawing {

float Brush::GetPressure(float distanceFromCenter) const {
    const float falloff =
        distanceFromCenter == 0 ? 1 : 1 - distanceFromCenter / static_cast<float>(std::max(1, brushData.radius));
    return falloff * std::pow(1.05f, static_cast<float>(brushData.strength));
}

bool Brush::CanPaintPixel(int xPos, int yPos, const Canvas& canvas) {
    return xPos >= 0 && xPos < canvas.width && yPos >= 0 && yPos < canvas.height;
}

int Brush::Radius() const {
    return std::clamp(brushData.radius, 0, DrawUtils::Farthest);
}

bool Brush::PaintArea(Engine::PixelRect area, Canvas& canvas) {
    const int left = std::max(0, area.x), right = std::min(canvas.width, area.x + area.width);
    const int bottom = std::max(0, area.y), top = std::min(canvas.height, area.y + area.height);
    if (left >= right || bottom >= top)
        return false;
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            PaintPixel(x, y, canvas);
    canvas.MarkChanged({left, bottom, right - left, top - bottom});
    return true;
}

bool Brush::PaintDisc(Canvas& canvas) {
    const int radius = Radius(), last = std::min(canvas.width - 1, brushData.x + radius);
    bool painted = false;
    for (int x = std::max(0, brushData.x - radius); x <= last; ++x) {
        const double across = x - brushData.x;
        const int half = static_cast<int>(std::ceil(std::sqrt((radius - across) * (radius + across))));
        painted |= PaintArea({x, brushData.y - half, 1, 2 * half + 1}, canvas);
    }
    return painted;
}

bool Brush::EndStep(bool painted) const {
    if (painted)
        OnPaint.Raise();
    return painted;
}

PenBrush::PenBrush(BrushData data) : Brush(BrushType::PenBrush, data) {
    _lrTable.reserve(100);
}

bool PenBrush::Paint(Canvas& canvas) {
    const bool band = PaintBand(canvas);
    return EndStep(PaintDisc(canvas) || band);
}

void PenBrush::PaintPixel(int xPos, int yPos, Canvas& canvas) {
    if (CanPaintPixel(xPos, yPos, canvas))
        canvas.At(xPos, yPos) = Engine::ToColor32(brushData.color);
}

bool PenBrush::PaintBand(Canvas& canvas) {
    const glm::ivec2 from(brushData.previousX, brushData.previousY), to(brushData.x, brushData.y);
    const glm::dvec2 way = from == to ? glm::dvec2(1, 0) : glm::dvec2(to - from);
    const glm::ivec2 offset(glm::dvec2(way.y, -way.x) * static_cast<double>(Radius()) / glm::length(way));
    const glm::ivec2 corners[] = {from + offset, from - offset, to - offset, to + offset};
    const int bottom = std::max(0, std::min(from.y, to.y) - std::abs(offset.y));
    const int top = std::min(canvas.height - 1, std::max(from.y, to.y) + std::abs(offset.y));

    _lrTable.assign(std::max(0, top - bottom + 1), {INT_MAX, INT_MIN});
    for (int edge = 0; edge < 4; ++edge) {
        const glm::ivec2 a = corners[edge], b = corners[(edge + 1) % 4];
        for (int y = std::max(bottom, std::min(a.y, b.y)); y <= std::min(top, std::max(a.y, b.y)); ++y) {
            const DrawUtils::Span span = DrawUtils::LineOnRow(a.x, a.y, b.x, b.y, y);
            DrawUtils::Span& row = _lrTable[y - bottom];
            row = {std::min(row.left, span.left), std::max(row.right, span.right)};
        }
    }

    bool painted = false;
    for (int y = bottom; y <= top; ++y) {
        const DrawUtils::Span row = _lrTable[y - bottom];
        painted |= PaintArea({row.left, y, row.right - row.left + 1, 1}, canvas);
    }
    return painted;
}

void PressureBrush::PaintPixel(int xPos, int yPos, Canvas& canvas) {
    if (!CanPaintPixel(xPos, yPos, canvas))
        return;
    const float pressure = GetPressure(glm::length(Engine::Vec2(xPos - brushData.x, yPos - brushData.y)));
    Engine::Color32& pixel = canvas.At(xPos, yPos);
    pixel = Engine::ToColor32(Engine::Lerp(Engine::ToColor(pixel), brushData.color, pressure));
}

} // namespace Pravik::Drawing
