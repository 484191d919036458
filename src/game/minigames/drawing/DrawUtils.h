#pragma once

#include <algorithm>
#include <climits>
#include <functional>

/// Rasterisers that call back for each pixel, some of which may come twice.
namespace Pravik::Drawing::DrawUtils {

/// No coordinate or radius may lie further from 0, so that their products fit 64 bits.
inline constexpr int Farthest = 1 << 28;

using SetPixel = std::function<void(int x, int y)>;

/// The pixels of one row from `left` to `right`, both included. It starts out empty.
struct Span {
    bool IsEmpty() const { return left > right; }
    void Widen(Span other) { *this = {std::min(left, other.left), std::max(right, other.right)}; }

    int left = INT_MAX, right = INT_MIN;
};

/// Bresenham's line, from the first point to the second.
void PlotLine(int x0, int y0, int x1, int y1, const SetPixel& setPixel);
/// What `PlotLine` plots on the row `y`, which must lie between the ends. Its cost does not grow with the line.
Span LineOnRow(int x0, int y0, int x1, int y1, int y);

void PlotCircle(int centreX, int centreY, int radius, const SetPixel& setPixel);
/// The outline of the ellipse that fits the rectangle with these corners.
void PlotEllipseRect(int x0, int y0, int x1, int y1, const SetPixel& setPixel);
/// A thick line with round ends. `alpha` is how much of the pixel it covers, above 0 and up to 1.
void PlotLineWidth(int x0, int y0, int x1, int y1, float width,
                   const std::function<void(int x, int y, float alpha)>& setPixel);

} // namespace Pravik::Drawing::DrawUtils
