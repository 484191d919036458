/*
 * Checks the brushes and line routines by painting on tiny canvases and comparing the result with
 * rows of text that Show makes, so a failure prints both pictures. The pen is tried at and beyond
 * the canvas edges, the pressure brush for its fading, and PlotLine against a plain stepping loop
 * kept here as the reference.
 */
#include "game/minigames/drawing/Brush.h"

#include <gtest/gtest.h>

namespace {

using namespace Pravik::Drawing;
using Points = std::vector<std::pair<int, int>>;

constexpr Engine::Color Black{0, 0, 0, 1};

/// From the top row down: untouched, partly black and black.
std::string Show(Canvas& canvas) {
    // Only the red channel is read. Each row ends with a space, so the expected strings do too.
    std::string text;
    for (int y = canvas.height - 1; y >= 0; --y, text += ' ')
        for (int x = 0; x < canvas.width; ++x)
            text += canvas.At(x, y).r == 255 ? '.' : canvas.At(x, y).r == 0 ? '#' : '+';
    return text;
}

TEST(BrushTest, ThePenPaintsWhatOfItsBandAndCapIsOnTheCanvas) {
    constexpr int Far = DrawUtils::Farthest;
    // A step holds previousX, previousY, x, y and the radius. The last one ends at x = -3 and with
    // radius 2 reaches only -1, so nothing is painted and OnPaint must stay silent.
    const std::tuple<std::array<int, 5>, std::string> cases[] = {
        {{1, 2, 4, 2, 2}, ".#####.. .#####.. .######. .#####.. .#####.. "},
        {{3, 2, 3, 2, 0}, "........ ........ ...#.... ........ ........ "},
        {{1, 0, 5, 4, 0}, ".....#.. ....#... ...#.... ..#..... .#...... "},
        {{0, 0, 0, 0, 2}, "........ ........ ##...... ##...... ###..... "},
        {{2, -Far, 2, Far, 1}, ".###.... .###.... .###.... .###.... .###.... "},
        {{-Far, -Far, Far, Far, 0}, "....#... ...#.... ..#..... .#...... #....... "},
        {{-9, 2, -3, 2, 2}, "........ ........ ........ ........ ........ "}};
    for (const auto& [step, expected] : cases) {
        Canvas canvas(8, 5);
        PenBrush pen({Black, step[4], 0});
        BrushData& data = pen.brushData;
        std::tie(data.previousX, data.previousY, data.x, data.y) = std::tie(step[0], step[1], step[2], step[3]);
        bool raised = false;
        pen.OnPaint.Add(nullptr, [&] { raised = true; });
        const bool painted = pen.Paint(canvas);
        EXPECT_EQ(Show(canvas), expected);
        EXPECT_EQ(painted, expected.find('#') != std::string::npos);
        EXPECT_EQ(raised, painted);
    }
}

TEST(BrushTest, TheSoftBrushFadesToItsRimAndBuildsUp) {
    Canvas canvas(6, 1);
    PressureBrush brush({Black, 4, 0});
    brush.Paint(canvas);
    EXPECT_EQ(Show(canvas), "#+++.. ");
    // Distance 2 of radius 4 gives half cover: 255 becomes 128, and the second pass halves that to
    // 64.
    EXPECT_EQ(canvas.At(2, 0), (Engine::Color32{128, 128, 128, 255}));
    brush.Paint(canvas);
    EXPECT_EQ(canvas.At(2, 0).r, 64);

    // Full strength blackens what lies within the rim but not pixel 4 on it; radius 0 still paints
    // its own pixel, here 5.
    brush.brushData.strength = 100;
    brush.Paint(canvas);
    brush.brushData.radius = 0;
    brush.brushData.x = 5;
    brush.Paint(canvas);
    EXPECT_EQ(Show(canvas), "####.# ");
}

TEST(BrushTest, LinesFoundRowByRowAreThoseOfTheSteppingAlgorithm) {
    for (int x1 = -9; x1 <= 9; ++x1) {
        for (int y1 = -9; y1 <= 9; ++y1) {
            Points stepped{{0, 0}}, plotted;
            const int dx = std::abs(x1), dy = std::abs(y1);
            // For the end (2, 1) error starts at 1: the first pass moves both ways to (1, 1), the
            // second only in x to (2, 1). Taking twice before either test makes both judge the
            // same error.
            for (int x = 0, y = 0, error = dx - dy; x != x1 || y != y1; stepped.emplace_back(x, y)) {
                const int twice = 2 * error;
                if (twice >= -dy)
                    error -= dy, x += x1 > 0 ? 1 : -1;
                if (twice <= dx)
                    error += dx, y += y1 > 0 ? 1 : -1;
            }
            DrawUtils::PlotLine(0, 0, x1, y1, [&](int x, int y) { plotted.emplace_back(x, y); });
            ASSERT_EQ(plotted, stepped);
        }
    }
}

TEST(BrushTest, OutlinesAreClosedAndThickLinesSoftAtTheEdge) {
    Canvas ellipse(7, 5), line(7, 5);
    DrawUtils::PlotEllipseRect(6, 4, 0, 0, [&](int x, int y) { ellipse.At(x, y).r = 0; });
    EXPECT_EQ(Show(ellipse), "..###.. ##...## #.....# ##...## ..###.. ");
    // Partial cover is stored as 99 because Show prints a value between 0 and 255 as '+'.
    DrawUtils::PlotLineWidth(1, 2, 5, 2, 2, [&](int x, int y, float alpha) { line.At(x, y).r = alpha == 1 ? 0 : 99; });
    EXPECT_EQ(Show(line), "....... +++++++ +#####+ +++++++ ....... ");
}

} // namespace
