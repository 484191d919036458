/*
 * Draws a sprite, or a plain tinted rectangle when there is no texture. Draw places the picture by
 * its fit, then cuts it to the object's rectangle and to the filled part. The rest goes out as one
 * quad, or as a grid of nine cells if the sprite has a border. Both ways crop the texture along
 * with the shape, so a partly filled picture is cut and not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine {

namespace {

/// Where the four grid lines of one axis lie, in the rectangle and in the texture.
struct Cuts {
    std::array<float, 4> place, uv;

    /// Moves the lines outside `low` to `high` onto those limits.
    Cuts Cropped(float low, float high) const {
        Cuts cropped{};
        for (std::size_t i = 0; i < 4; ++i) {
            const float at = std::clamp(place[i], low, high);
            // A moved line takes its texture position from the cell it lands in. With lines at 0,
            // 10, 90 and 100 cropped to 50, the last two both land halfway through the middle
            // cell, and the third cell becomes empty.
            const std::size_t cell = at < place[1] ? 0 : at <= place[2] ? 1 : 2;
            cropped.place[i] = at;
            cropped.uv[i] =
                at == place[i] ? uv[i] : Lerp(uv[cell], uv[cell + 1], InverseLerp(place[cell], place[cell + 1], at));
        }
        return cropped;
    }
};

constexpr auto GridIndices = [] {
    std::array<int, 54> indices{};
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (const int corner : {0, 1, 5, 0, 5, 4})
                indices[count++] = row * 4 + column + corner;
    return indices;
}();

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFrom", &Image::fillFrom);
}

void Image::Draw(Painter& painter, Color tint, Blend blend) {
    Texture* texture = sprite ? sprite->texture.Get() : nullptr;
    const Rect rect = GetRect().LocalRect();
    const Rect area = texture ? PictureArea(rect, texture->Size()) : rect;
    const Rect shown = FilledPart(Intersection(area, rect));
    if (!(shown.width > 0 && shown.height > 0))
        return;
    if (texture && sprite->border != Vec4(0))
        return DrawSliced(painter, area, shown, tint, blend);

    // The shown part as a share of the whole picture, which is the piece of texture to use.
    const Vec2 low = (shown.Min() - area.Min()) / area.Size(), size = shown.Size() / area.Size();
    painter.DrawRect(texture, GetTransform().LocalToWorld(), shown, tint, {low.x, low.y, size.x, size.y}, blend);
}

Rect Image::PictureArea(Rect rect, Vec2 pictureSize) const {
    if (fit == Fit::Stretch)
        return rect;
    const Vec2 scale = rect.Size() / pictureSize;
    // For a square picture in a rectangle of 200 by 100, Contain gives 100 by 100; otherwise it is
    // 200 by 200 and Draw cuts off the excess.
    const Vec2 size = pictureSize * (fit == Fit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
    const Vec2 low = -GetRect().Pivot() * size;
    return {low.x, low.y, size.x, size.y};
}

Rect Image::FilledPart(Rect area) const {
    const bool across = fillFrom == Side::Left || fillFrom == Side::Right;
    float& length = across ? area.width : area.height;
    const float empty = length * (1 - Clamp01(fillAmount));
    length -= empty;
    // From these sides the empty part lies at the low end. A width of 80 filled to 0.25 from the
    // right moves x by 60 and keeps 20.
    if (fillFrom == Side::Right || fillFrom == Side::Top)
        (across ? area.x : area.y) += empty;
    return area;
}

void Image::DrawSliced(Painter& painter, Rect area, Rect shown, Color tint, Blend blend) const {
    const Vec2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
    const Vec2 pictureSize = sprite->texture->Size();
    // Corners that do not fit shrink alike on both axes, and so stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 30 and 30 across a width of 40 have room for a scale of 2/3 at most. The tiny
    // minimum above avoids a division by zero on an axis without borders.
    const float scale = std::min({100 / sprite->pixelsPerUnit, room.x, room.y});

    const auto cut = [&](int axis) {
        const float start = area.Min()[axis], end = area.Max()[axis];
        const Cuts whole{{start, start + low[axis] * scale, end - high[axis] * scale, end},
                         {0, low[axis] / pictureSize[axis], 1 - high[axis] / pictureSize[axis], 1}};
        return whole.Cropped(shown.Min()[axis], shown.Max()[axis]);
    };
    const Cuts x = cut(0), y = cut(1);
    std::array<Painter::Vertex, 16> grid;
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = {{x.place[i % 4], y.place[i / 4]}, {x.uv[i % 4], y.uv[i / 4]}, tint};
    painter.DrawTriangles(sprite->texture.Get(), GetTransform().LocalToWorld(), grid, GridIndices, scale, blend);
}

} // namespace Engine
