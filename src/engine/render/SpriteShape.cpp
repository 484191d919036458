/*
 * Draws a spline as a textured band over an optional flat fill. Draw flattens the spline into
 * samples only when it differs from the one last flattened; the ribbon and the fill both work from
 * those samples. The fill's triangles are kept as indices until the spline changes, while its
 * vertices are rebuilt on each draw to take the current colour.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Twice the triangle's area; positive when it runs anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts off one corner after another. Of a polygon that crosses itself, a part may be left out.
void Triangulate(std::span<const Painter::Vertex> polygon, std::vector<int>& indices) {
    const auto at = [&](int index) { return polygon[index].position; };
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // The sign of the summed area tells which way the polygon runs. A clockwise one is reversed,
    // because the corner tests below take a positive turn as convex.
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += Turn(at(0), at(left[i - 1]), at(left[i]));
    if (area < 0)
        std::reverse(left.begin(), left.end());

    // Each corner cut off resets the misses. A full round without a cut ends the loop, which a
    // polygon that crosses itself could otherwise keep going for ever.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](int p) {
            return Turn(at(a), at(b), at(p)) > 0 && Turn(at(b), at(c), at(p)) > 0 && Turn(at(c), at(a), at(p)) >= 0 &&
                   p != a && p != b && p != c;
        };
        // A straight corner, with a turn of 0, may be cut: it adds a flat triangle but removes a
        // point that could hold up the rest.
        if (Turn(at(a), at(b), at(c)) < 0 || std::any_of(left.begin(), left.end(), inside)) {
            ++misses;
            continue;
        }
        indices.insert(indices.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
}

} // namespace

void SpriteShape::Describe(Type<SpriteShape>& type) {
    type.Base<Renderer>()
        .Field("spline", &SpriteShape::spline)
        .Field("sprite", &SpriteShape::sprite)
        .Field("width", &SpriteShape::width)
        .Field("color", &SpriteShape::color)
        .Field("fill", &SpriteShape::fill);
}

std::vector<Vec2> SpriteShape::Outline() const {
    std::vector<Spline::Sample> samples;
    // Flattened afresh, so the outline is current even if the shape has not been drawn since the
    // spline changed.
    spline.Flatten(samples);
    std::vector<Vec2> outline;
    outline.reserve(samples.size());
    for (const Spline::Sample& sample : samples)
        outline.emplace_back(GetTransform().ToWorld(sample.position));
    return outline;
}

void SpriteShape::Draw(Painter& painter) {
    if (spline != _flattened) {
        _flattened = spline;
        spline.Flatten(_samples);
        // Empty indices tell DrawFill to triangulate again.
        _fillIndices.clear();
    }
    // The fill goes first so that the band covers its edge. DrawFill skips the first sample, so
    // there must be one.
    if (fill && spline.closed && !_samples.empty())
        DrawFill(painter);
    _ribbon.Draw(painter, GetTransform().LocalToWorld(), _samples,
                 {sprite ? sprite->texture.Get() : nullptr, width.value_or(sprite ? sprite->Bounds().height : 0), true,
                  Tinted(color), Tinted(color), GetBlend()});
}

void SpriteShape::DrawFill(Painter& painter) {
    _fillVertices.clear();
    for (const Spline::Sample& sample : std::span(_samples).subspan(1)) // the first comes again as the last
        _fillVertices.push_back({sample.position, Vec2(0), Tinted(*fill)});
    if (_fillIndices.empty())
        Triangulate(_fillVertices, _fillIndices);
    painter.DrawTriangles(nullptr, GetTransform().LocalToWorld(), _fillVertices, _fillIndices, 0, GetBlend());
}

} // namespace Engine
