/*
 * Paints brush steps onto a canvas row by row. Paint builds spans for a disc, and for the pen also
 * a band from the previous position; PaintRow clips each span, hands it to the virtual Fill and
 * records it in the canvas's changed rows. EndStep then raises OnPaint if anything landed on the
 * canvas.
 */
#include "game/minigames/drawing/Brush.h"

#include <algorithm>
#include <cmath>

namespace Pravik::Drawing {

// With radius 10, strength 10 and distance 5, this is 0.5 * 1.05^10, about 0.81. The radius counts
// as at least 1 to avoid dividing by zero.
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

bool Brush::PaintRow(DrawUtils::Span span, int y, Canvas& canvas) {
    // Only columns are clipped, so y must already be on the canvas. At width 100, -5..3 becomes
    // 0..3, while 120..130 becomes 120..99, which is empty.
    span = {std::max(0, span.left), std::min(canvas.width - 1, span.right)};
    if (span.IsEmpty())
        return false;
    Fill(span, y, canvas);
    canvas.changed[y].Widen(span);
    return true;
}

// Calls PaintPixel for each column, while PenBrush::PaintPixel calls Fill. The pen therefore needs
// its own Fill, or the two would call each other without end.
void Brush::Fill(DrawUtils::Span span, int y, Canvas& canvas) {
    for (int x = span.left; x <= span.right; ++x)
        PaintPixel(x, y, canvas);
}

// Each column's height is rounded up, so a column reaches a row if it passes the row before.
bool Brush::PaintDisc(Canvas& canvas) {
    const int radius = Radius(), top = std::min(canvas.height - 1, brushData.y + radius);
    bool painted = false;
    for (int y = std::max(0, brushData.y - radius); y <= top; ++y) {
        const double before = std::abs(y - brushData.y) - 1;
        // For radius 10, the row 10 away has before = 9: the root of 19 is 4.36, rounded up to 5,
        // less 1 gives 4 columns each side. The centre row has before = -1 and takes the full
        // radius.
        const int half =
            before < 0 ? radius : static_cast<int>(std::ceil(std::sqrt((radius - before) * (radius + before)))) - 1;
        painted |= PaintRow({brushData.x - half, brushData.x + half}, y, canvas);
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
    // Stored first so that neither shape is skipped by the short circuit of ||.
    const bool band = PaintBand(canvas);
    return EndStep(PaintDisc(canvas) || band);
}

void PenBrush::PaintPixel(int xPos, int yPos, Canvas& canvas) {
    if (CanPaintPixel(xPos, yPos, canvas))
        Fill({xPos, xPos}, yPos, canvas);
}

void PenBrush::Fill(DrawUtils::Span span, int y, Canvas& canvas) {
    std::fill_n(&canvas.At(span.left, y), span.right - span.left + 1, Engine::ToColor32(brushData.color));
}

bool PenBrush::PaintBand(Canvas& canvas) {
    const glm::ivec2 from(brushData.previousX, brushData.previousY), to(brushData.x, brushData.y);
    // A step without movement has no direction, so a fixed one avoids dividing by a zero length.
    const glm::dvec2 way = from == to ? glm::dvec2(1, 0) : glm::dvec2(to - from);
    const glm::ivec2 offset(glm::dvec2(way.y, -way.x) * static_cast<double>(Radius()) / glm::length(way));
    // Listed in order around the band, so that each corner and the next form an edge. From (0, 0)
    // to (10, 0) with radius 3, the offset is (0, -3).
    const glm::ivec2 corners[] = {from + offset, from - offset, to - offset, to + offset};
    const int bottom = std::max(0, std::min(from.y, to.y) - std::abs(offset.y));
    const int top = std::min(canvas.height - 1, std::max(from.y, to.y) + std::abs(offset.y));

    // A band wholly above or below the canvas has top below bottom, which gives an empty table and
    // no rows.
    _lrTable.assign(std::max(0, top - bottom + 1), {});
    for (int edge = 0; edge < 4; ++edge) {
        const glm::ivec2 a = corners[edge], b = corners[(edge + 1) % 4];
        for (int y = std::max(bottom, std::min(a.y, b.y)); y <= std::min(top, std::max(a.y, b.y)); ++y)
            _lrTable[y - bottom].Widen(DrawUtils::LineOnRow(a.x, a.y, b.x, b.y, y));
    }

    bool painted = false;
    for (int y = bottom; y <= top; ++y)
        painted |= PaintRow(_lrTable[y - bottom], y, canvas);
    return painted;
}

void PressureBrush::PaintPixel(int xPos, int yPos, Canvas& canvas) {
    if (!CanPaintPixel(xPos, yPos, canvas))
        return;
    const float pressure = GetPressure(glm::length(Engine::Vec2(xPos - brushData.x, yPos - brushData.y)));
    Engine::Color32& pixel = canvas.At(xPos, yPos);
    // Blends from the pixel's present colour, which is why repeated steps build up.
    pixel = Engine::ToColor32(Engine::Lerp(Engine::ToColor(pixel), brushData.color, pressure));
}

} // namespace Pravik::Drawing
