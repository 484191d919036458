/*
 * Loads the game's font and keeps its drawn glyphs in texture pages. `Find` looks a glyph up by
 * character, raster size and outline, and on the first request has the typeface draw it and `Pack`
 * copy it into a page. Pages fill row by row, and only the last one takes new glyphs.
 */
#include "engine/ui/text/Font.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/scene/Content.h"
#include "engine/ui/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int PageSide = 1024;
constexpr int Margin = 1; // clear pixels around a glyph, so that filtering picks up no neighbour
constexpr float SmallestRaster = 12, LargestRaster = 384, SizesPerDoubling = 4;

} // namespace

Font::Font() {
    const Content& content = Service<Content>();
    const std::string& path = content.Game().font;
    // A failure to read the file or to open it as a font ends here, which leaves `_typeface` null.
    try {
        _typeface = std::make_unique<Typeface>(path.starts_with('/') ? GetHost().GetFiles().Read(path)
                                                                     : content.ReadFile(path));
    } catch (const Error& failure) {
        Log::Error("game.json: font: {}", failure.what());
    }
}

int Font::RasterSize(float pixelsPerEm) {
    // Zero, negative and NaN sizes fail the comparison and become the smallest raster, so the
    // logarithm below gets a positive number.
    const float size = pixelsPerEm > SmallestRaster ? std::min(pixelsPerEm, LargestRaster) : SmallestRaster;
    // Rounds up to the next quarter power of two: 20 has a logarithm of about 4.32, which goes up
    // to 4.5 and gives 23. The limits are rounded up as well, so results run from 13 to 431.
    return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(size) * SizesPerDoubling) / SizesPerDoubling)));
}

const Font::Glyph& Font::Find(char32_t character, int rasterSize, float outline) {
    // Rounded up to whole pixels, so near outlines share an entry: 0.05 em at size 32 is 1.6
    // pixels and becomes 2.
    const int outlinePixels = static_cast<int>(std::ceil(outline * static_cast<float>(rasterSize)));
    // Glyphs without ink get an entry too, so they are not drawn again on each call. Map entries
    // stay where they are when others are added, so a returned reference remains valid.
    const auto [entry, isNew] = _glyphs.try_emplace({character, rasterSize, outlinePixels});
    if (isNew && !Unicode::IsSpace(character) && !Unicode::IsControl(character))
        entry->second = Pack(_typeface->Rasterise(character, rasterSize, outlinePixels), rasterSize);
    return entry->second;
}

Font::Glyph Font::Pack(const GlyphBitmap& bitmap, int rasterSize) {
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    if (bitmap.coverage.empty() || std::max(width, height) > PageSide)
        return {};
    // A full row is closed before the page is checked, since the new row starts higher up and may
    // no longer fit. With 1000 pixels taken, a cell 30 wide opens a new row.
    if (_shelf.width + width > PageSide)
        _shelf = {0, _shelf.y + _shelf.height, 0, 0};
    if (_pages.empty() || _shelf.y + height > PageSide) {
        _pages.push_back(std::make_unique<Texture>(PageSide, PageSide));
        _shelf = {};
    }
    const PixelRect cell{_shelf.width, _shelf.y, width, height};
    _shelf.width += width;
    _shelf.height = std::max(_shelf.height, height);

    Texture& page = *_pages.back();
    const std::span<Color32> pixels = page.EditBlankPixels();
    auto coverage = bitmap.coverage.begin();
    // Coverage comes top row first while page rows count upwards, so the copy starts at the
    // highest row.
    for (int y = cell.y + Margin + bitmap.height - 1; y >= cell.y + Margin; --y)
        for (Color32& pixel : pixels.subspan(y * PageSide + cell.x + Margin, bitmap.width))
            pixel.a = *coverage++;
    // Filtering may reach one pixel beyond the cell, where the page must be clear on the display too.
    page.Upload({cell.x - 1, cell.y - 1, width + 2, height + 2});

    const auto scaled = [](PixelRect rect, int divisor) {
        const Vec4 all = Vec4(rect.x, rect.y, rect.width, rect.height) / static_cast<float>(divisor);
        return Rect{all.x, all.y, all.z, all.w};
    };
    // Both rectangles include the margin, so they match. At size 32, a glyph with left 2, top 20,
    // width 14 and height 24 gets the area (1, -5, 16, 26) / 32.
    return {page, scaled({bitmap.left - Margin, bitmap.top - bitmap.height - Margin, width, height}, rasterSize),
            scaled(cell, PageSide)};
}

} // namespace Engine
