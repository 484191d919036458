/*
 * Cuts what is drawn between two calls down to a set of rectangles by clipping the triangles
 * themselves. BeginMask puts the current list aside for an empty one; EndMask brings it back,
 * carries each masked triangle into the mask's space, clips it and appends what is left to the
 * outer list. Each open mask has its own slot in _setAside, so the calls must pair up.
 */
#include "engine/render/Painter.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

/// What is left of a triangle inside a rectangle. `local` is each corner in the mask's space.
struct Piece {
    struct Corner {
        Vec2 local, uv;
        Vec4 color;
    };

    /// Keeps the side where `sign` * (coordinate - `limit`) is positive.
    void Cut(int axis, float limit, float sign) {
        // Walks the edges, keeping corners on the inner side (the limit itself counts) and adding
        // one where an edge crosses: distances of 3 and -1 give t = 0.75. Since the signs differ
        // there, the divisor is not zero.
        const Piece whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Corner &a = whole.corners[i], &b = whole.corners[(i + 1) % whole.count];
            const float from = sign * (a.local[axis] - limit), to = sign * (b.local[axis] - limit);
            if (from >= 0)
                corners[count++] = a;
            if ((from >= 0) != (to >= 0)) {
                const float t = from / (from - to);
                corners[count++] = {Lerp(a.local, b.local, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
            }
        }
    }

    void CutTo(const Rect& rect) {
        for (int axis = 0; axis < 2; ++axis) {
            Cut(axis, rect.Min()[axis], 1);
            Cut(axis, rect.Max()[axis], -1);
        }
    }

    std::array<Corner, 9> corners{};
    std::size_t count = 0;
};

} // namespace

void Painter::BeginMask() {
    if (_maskDepth == _setAside.size())
        _setAside.emplace_back();
    // Slots are kept for reuse, so the list swapped in may still hold old drawing until it is
    // cleared.
    std::swap(_list, _setAside[_maskDepth++]);
    ClearList();
}

void Painter::EndMask(const Mat4& toWorld, std::span<const Rect> solid) {
    DrawList& drawn = _setAside[--_maskDepth];
    std::swap(_list, drawn);

    const Placement place = Place(toWorld);
    // The determinant of the placement. When it is zero the mask has no area, and all that was
    // drawn under it is dropped.
    const float area = place.x.x * place.y.y - place.x.y * place.y.x;
    if (!(std::abs(area) > 0))
        return;
    const auto cornerOf = [&](const DrawList::Vertex& vertex) {
        const Vec2 p = vertex.position - place.origin;
        const Color color = ToColor(vertex.color);
        // Inverts the placement: axes (2, 0) and (0, -4) have an area of -8 and bring the offset
        // (6, -8) back to (3, 2).
        return Piece::Corner{Vec2(p.x * place.y.y - p.y * place.y.x, p.y * place.x.x - p.x * place.x.y) / area,
                             vertex.uv, Vec4(color.r, color.g, color.b, color.a)};
    };
    const auto add = [&](TextureId texture, const Piece& piece) {
        // A fan has two triangles fewer than corners: 5 corners give 3 triangles and 9 indices.
        // The caller must pass at least 3 corners, as the subtraction is unsigned.
        const int first = Reserve(texture, piece.count, 3 * (piece.count - 2));
        for (const auto& [local, uv, color] : std::span(piece.corners).first(piece.count))
            _list.vertices.push_back(
                {place(local), ToColor32({color.x, color.y, color.z, color.w}), glm::clamp(uv, Vec2(0), Vec2(1))});
        for (int i = 2; i < static_cast<int>(piece.count); ++i)
            _list.indices.insert(_list.indices.end(), {first, first + i - 1, first + i});
    };

    for (const DrawList::Batch& batch : drawn.batches) {
        for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            Piece triangle;
            for (; triangle.count < 3; ++triangle.count)
                triangle.corners[triangle.count] =
                    cornerOf(drawn.vertices[batch.firstVertex + drawn.indices[i + triangle.count]]);
            // Each rectangle cuts its own copy of the triangle, so where two rectangles overlap
            // the drawing is laid down twice.
            for (const Rect& rect : solid) {
                Piece piece = triangle;
                piece.CutTo(rect);
                if (piece.count >= 3)
                    add(batch.texture, piece);
            }
        }
    }
}

} // namespace Engine
