#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Typeface.h"

#include <map>

namespace Engine {

/// The font that `game.json` names, as `Service<Font>()`. Its glyphs are packed into textures as they are first drawn.
class Font {
public:
    struct Glyph {
        Ref<Texture> page; // absent for a glyph without ink
        Rect area;         // in ems from the pen
        Rect uv;
    };

    /// A font that cannot be read is logged once, and texts are then not shown.
    Font();

    /// Null without a font.
    Typeface* GetTypeface() const { return _typeface.get(); }

    /// The next of the few sizes that glyphs are kept at, so that a text that grows and shrinks fills no memory.
    static int RasterSize(float pixelsPerEm);

    /// `outline` is in ems. Needs a typeface.
    const Glyph& Find(char32_t character, int rasterSize, float outline);

private:
    Glyph Pack(const GlyphBitmap& bitmap, int rasterSize);

    std::unique_ptr<Typeface> _typeface;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::vector<std::unique_ptr<Texture>> _pages;
    PixelRect _shelf; // the row being filled on the last page; its width is what is taken of it
};

} // namespace Engine
