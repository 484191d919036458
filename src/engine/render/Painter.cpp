/*
 * Turns rectangles, sprites and triangles into batches of vertices and indices for the display.
 * Begin sets the screen size, view and clip; each draw call then places its corners through the
 * view, has the texture cache prepare the texture, and appends to the list through Reserve, until
 * End hands the list over. View and clip are shared state, so they must be set before the drawing
 * that they are to affect. Callers count y from the bottom and the list from the top, so Place and
 * SetClip both turn it over.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Art is drawn for a screen this many pixels high.
constexpr float ArtHeight = 1080;

// Both blends can share a batch this way: half-transparent red becomes (0.5, 0, 0, 0.5) for Cover
// and (0.5, 0, 0, 0) for Add, whose zero alpha takes nothing from what lies beneath in a
// premultiplied blend.
Color32 Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return ToColor32({color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Add ? 0 : alpha});
}

/// A drawing that ends mid-pixel leaves its slack at the right and the bottom.
Vec2 Fitted(Vec2 uv, Vec2 extent) {
    // With an extent of (0.9, 0.8), the corner (1, 0) becomes (0.9, 0.2), while (0, 1) stays put.
    return {uv.x * extent.x, 1 - (1 - uv.y) * extent.y};
}

} // namespace

void Painter::ClearList() {
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();
}

void Painter::Clear(Color color) {
    ClearList();
    if (color == Color{0, 0, 0, 1}) // what the list is shown over anyway
        return;
    // The wipe must cover the whole screen whatever view or clip is set, so both are put aside and
    // then restored.
    const Mat4 view = std::exchange(_view, Mat4(1));
    const Rect clip = _clip, screen{0, 0, _screen.x, _screen.y};
    SetClip(screen);
    DrawRect(nullptr, Mat4(1), screen, color);
    SetClip(clip);
    _view = view;
}

void Painter::Begin(Vec2 screen) {
    ClearList();
    _screen = screen;
    _view = Mat4(1);
    SetClip({0, 0, screen.x, screen.y});
    _textures.BeginFrame(screen.y / ArtHeight);
}

const DrawList* Painter::End() {
    return _textures.Flush() ? &_list : nullptr;
}

void Painter::SetClip(Rect clip) {
    _clip = Intersection(clip, {0, 0, _screen.x, _screen.y});
    // The edges are rounded rather than the size, so that clips which touch share a pixel edge:
    // 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
    const Vec2 low = glm::round(_clip.Min()), high = glm::round(_clip.Max());
    _pixelClip = {static_cast<int>(low.x), static_cast<int>(_screen.y - high.y), static_cast<int>(high.x - low.x),
                  static_cast<int>(high.y - low.y)};
}

Painter::Placement Painter::Place(const Mat4& toWorld) const {
    // The axis columns of a placement have a w of 0, so the view's shift moves only the origin.
    const auto through = [&](const Vec4& column) { return Vec2(_view * column) * Vec2(1, -1); };
    return {through(toWorld[3]) + Vec2(0, _screen.y), through(toWorld[0]), through(toWorld[1])};
}

int Painter::Reserve(TextureId texture, std::size_t vertices, std::size_t indices) {
    // Indices count from the start of their batch: a second rectangle in the same batch gets 4 as
    // its first. The counts grow here, so the caller must append exactly what it reserved.
    if (_list.batches.empty() || _list.batches.back().texture != texture || _list.batches.back().clip != _pixelClip)
        _list.batches.push_back(
            {texture, _pixelClip, static_cast<int>(_list.vertices.size()), static_cast<int>(_list.indices.size())});
    DrawList::Batch& batch = _list.batches.back();
    batch.indexCount += static_cast<int>(indices);
    return std::exchange(batch.vertexCount, batch.vertexCount + static_cast<int>(vertices));
}

void Painter::DrawRect(Texture* texture, const Mat4& toWorld, Rect area, Color color, Rect uv, Blend blend) {
    const Placement place = Place(toWorld);
    const Vec2 corner = place(area.Min()), across = place.x * area.width, up = place.y * area.height;
    const Vec2 drawn(glm::length(across), glm::length(up));
    if (!(color.a > 0 && drawn.x > 0 && drawn.y > 0) || _pixelClip.width <= 0 || _pixelClip.height <= 0)
        return;

    // What is out of view is prepared too, so that scrolling to it causes no stutter. The less stretched axis
    // decides, since what is stretched along one axis (a sky, the edge of a panel) has no detail along it.
    TextureCache::Use use;
    if (texture) {
        // Screen pixels for each texture pixel; the lower bound keeps an empty `uv` from dividing
        // by zero. Factors of 2 and 2.5 give 2.5, but 2 and 4 give 2.
        const Vec2 scale = drawn / glm::max(glm::abs(uv.Size()) * texture->Size(), Vec2(1e-3f));
        const float lesser = std::min(scale.x, scale.y), greater = std::max(scale.x, scale.y);
        use = _textures.Prepare(*texture, greater < lesser * 1.5f ? greater : lesser);
    }
    const Vec2 centre = corner + (across + up) / 2.f, reach = (glm::abs(across) + glm::abs(up)) / 2.f;
    // The gap between the bounding box and the clip along each axis, negative on both only when
    // they overlap. The centre is turned back to count from the bottom, as _clip does.
    const Vec2 apart = glm::abs(Vec2(centre.x, _screen.y - centre.y) - _clip.Center()) - reach - _clip.Size() / 2.f;
    if (!(apart.x < 0 && apart.y < 0))
        return;

    const int first = Reserve(use.id, 4, 6);
    const Color32 tint = Premultiplied(color, blend);
    const Vec2 low = Fitted(uv.Min(), use.extent), high = Fitted(uv.Max(), use.extent);
    _list.vertices.insert(_list.vertices.end(), {{corner, tint, low},
                                                 {corner + across, tint, {high.x, low.y}},
                                                 {corner + across + up, tint, high},
                                                 {corner + up, tint, {low.x, high.y}}});
    _list.indices.insert(_list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::DrawSprite(const Sprite& sprite, const Mat4& toWorld, Color color, Blend blend) {
    DrawRect(sprite.texture.Get(), toWorld, sprite.Bounds(), color, {0, 0, 1, 1}, blend);
}

void Painter::DrawTriangles(Texture* texture, const Mat4& toWorld, std::span<const Vertex> vertices,
                            std::span<const int> indices, float unitsPerPixel, Blend blend) {
    if (indices.empty() || _pixelClip.width <= 0 || _pixelClip.height <= 0)
        return;
    const Placement place = Place(toWorld);
    // The longer axis decides, so that a squashed mesh stays sharp along it.
    const float scale = std::max(glm::length(place.x), glm::length(place.y)) * unitsPerPixel;
    const TextureCache::Use use = texture ? _textures.Prepare(*texture, scale) : TextureCache::Use{};
    const int first = Reserve(use.id, vertices.size(), indices.size());
    for (const Vertex& vertex : vertices)
        _list.vertices.push_back({place(vertex.position), Premultiplied(vertex.color, blend),
                                  glm::clamp(Fitted(vertex.uv, use.extent), Vec2(0), Vec2(1))});
    for (const int index : indices)
        _list.indices.push_back(first + index);
}

} // namespace Engine
