/*
 * Turns a sprite's opaque pixels into rectangles that a mask can show through. SolidArea traces a
 * sprite the first time it is asked for and keeps the result beside it, so switching back to an
 * earlier sprite costs only a search.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

namespace Engine {
namespace {

/// Runs of pixels that are at least half opaque, joined with equal runs in the rows below.
std::vector<Rect> Trace(const Sprite& sprite) {
    const Picture& picture = sprite.texture->Pixels();
    std::vector<PixelRect> runs;
    for (int y = 0; y < picture.height; ++y) {
        const Color32* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        for (int x = 0; x < picture.width; ++x) {
            const int start = x;
            while (x < picture.width && row[x].a >= 128)
                ++x;
            if (x == start)
                continue;
            // A run grows a rectangle only if that one has the same start and width and ends
            // exactly at this row, so a solid block of 4 by 3 pixels becomes one rectangle. The
            // search goes backwards because the row below was added or extended recently.
            const auto below = std::find_if(runs.rbegin(), runs.rend(), [&](const PixelRect& run) {
                return run.x == start && run.width == x - start && run.y + run.height == y;
            });
            if (below != runs.rend())
                ++below->height;
            else
                runs.push_back({start, y, x - start, 1});
        }
    }

    const Rect bounds = sprite.Bounds();
    std::vector<Rect> area;
    for (const PixelRect& run : runs) {
        const Vec2 corner = bounds.Min() + Vec2(run.x, run.y) / sprite.pixelsPerUnit;
        const Vec2 size = Vec2(run.width, run.height) / sprite.pixelsPerUnit;
        area.push_back({corner.x, corner.y, size.x, size.y});
    }
    return area;
}

} // namespace

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::sprite);
}

std::span<const Rect> SpriteMask::SolidArea() {
    if (!IsRunning() || !sprite || !sprite->texture)
        return {};
    for (const auto& [known, area] : _traced)
        if (known == sprite)
            return area;
    // The entry goes in before the tracing, so a sprite whose tracing fails keeps an empty area
    // and is not tried again on each call.
    std::vector<Rect>& area = _traced.emplace_back(sprite, std::vector<Rect>()).second;
    Guarded(this, [&] { area = Trace(*sprite); });
    return area;
}

} // namespace Engine
