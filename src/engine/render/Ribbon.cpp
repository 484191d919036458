/*
 * Turns a line of samples into a mesh of triangles for the painter. Draw has PlaceRibs reduce the
 * samples to ribs, each a centre, an offset to one edge and the distance so far, and AddRib turns
 * ribs into rows of vertices. Rows are tied together by index arithmetic, so they must be added in
 * order along the line. All ribs must be placed first, since colours depend on the total length.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float ShortestStep = 1e-4f;
constexpr float MostTiles = 4096;

Vec2 LeftOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

} // namespace

void Ribbon::PlaceRibs(std::span<const Spline::Sample> samples, float width) {
    _ribs.clear();
    for (const Spline::Sample& sample : samples) {
        const float step = _ribs.empty() ? 0 : glm::length(Vec2(sample.position) - _ribs.back().centre);
        // A repeated point gives no direction to set a rib across. If the first position is not
        // finite, no later step passes and Draw stops at a single rib.
        if (_ribs.empty() || (step > ShortestStep && std::isfinite(step)))
            _ribs.push_back(
                {sample.position, Vec2(sample.width * width / 2), _ribs.empty() ? 0 : _ribs.back().distance + step});
    }

    const std::size_t count = _ribs.size();
    const bool closed = count > 3 && glm::length(_ribs.front().centre - _ribs.back().centre) <= ShortestStep;
    for (std::size_t i = 0; i < count; ++i) {
        // On a closed line the first and last ribs share a place, so each looks past the other, to
        // count - 2 and to 1.
        const std::size_t previous = i > 0 ? i - 1 : closed ? count - 2 : i;
        const std::size_t next = i + 1 < count ? i + 1 : closed ? 1 : i;
        const Vec2 before = LeftOf(_ribs[previous].centre, _ribs[i].centre);
        const Vec2 after = LeftOf(_ribs[i].centre, _ribs[next].centre);
        const Vec2 mitre = Normalized(before + after);
        // Dividing by the cosine of half the turn keeps the band's width through a corner: a right
        // angle gives 0.71, so the reach grows 1.41 times. The floor of 0.5 stops a sharp corner
        // at twice the reach.
        _ribs[i].reach *= mitre / std::max({0.5f, glm::dot(mitre, before), glm::dot(mitre, after)});
    }
}

void Ribbon::AddRib(const Rib& rib, float u, bool joined, const Look& look, float feather) {
    const Color color = Lerp(look.startColor, look.endColor, rib.distance / _ribs.back().distance);
    const Color clear{color.r, color.g, color.b, 0};
    const Vec2 fringe = Normalized(rib.reach) * feather;
    const int first = static_cast<int>(_vertices.size());

    if (feather > 0)
        _vertices.push_back({rib.centre - rib.reach - fringe, {u, 0}, clear});
    _vertices.push_back({rib.centre - rib.reach, {u, 0}, color});
    _vertices.push_back({rib.centre + rib.reach, {u, 1}, color});
    if (feather > 0)
        _vertices.push_back({rib.centre + rib.reach + fringe, {u, 1}, clear});

    const int across = static_cast<int>(_vertices.size()) - first;
    // A row has two vertices, or four with a feather, and i - across is the same vertex in the row
    // before. Both rows must therefore be made with the same feather.
    for (int i = first; joined && i + 1 < first + across; ++i)
        _indices.insert(_indices.end(), {i - across, i, i + 1, i - across, i + 1, i + 1 - across});
}

void Ribbon::Draw(Painter& painter, const Mat4& toWorld, std::span<const Spline::Sample> samples, const Look& look) {
    PlaceRibs(samples, look.width);
    if (_ribs.size() < 2 || !(look.width > 0))
        return;

    const float length = _ribs.back().distance;
    const float unitsPerPixel = look.texture ? look.width / look.texture->Size().y : 0;
    // A 64 by 32 texture on a band 1 unit wide repeats every 2 units. MostTiles bounds the seams
    // on a very long line.
    const float tile =
        look.texture && look.tiled ? std::max(look.texture->Size().x * unitsPerPixel, length / MostTiles) : length;
    // A texture brings its own soft edge; flat colour fades out over one pixel.
    const float feather = look.texture ? 0 : 1 / std::max(1e-3f, glm::length(Vec2(painter.View() * toWorld[0])));

    _vertices.clear();
    _indices.clear();
    AddRib(_ribs[0], 0, false, look, feather);
    float tileStart = 0;
    for (std::size_t i = 1; i < _ribs.size(); ++i) {
        const Rib &from = _ribs[i - 1], &to = _ribs[i];
        // Textures do not wrap, so the band is cut wherever one tile ends.
        while (tileStart + tile < to.distance) {
            tileStart += tile;
            const float t = InverseLerp(from.distance, to.distance, tileStart);
            // The seam is added twice in one place: at u = 1 to end the old tile, then unjoined at
            // u = 0 to begin the next.
            const Rib seam{Lerp(from.centre, to.centre, t), Lerp(from.reach, to.reach, t), tileStart};
            AddRib(seam, 1, true, look, feather);
            AddRib(seam, 0, false, look, feather);
        }
        AddRib(to, (to.distance - tileStart) / tile, true, look, feather);
    }
    painter.DrawTriangles(look.texture, toWorld, _vertices, _indices, unitsPerPixel, look.blend);
}

} // namespace Engine
