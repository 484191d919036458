/*
 * Breaks a text into lines that fit a width. `Arrange` first decodes the whole text into glyphs
 * with their advances, then walks them with a pen, and goes back to the last allowed break when a
 * glyph overflows. Lines are index ranges that follow one another without gaps, line feeds and
 * trailing spaces included.
 */
#include "engine/ui/text/TextShape.h"

#include <algorithm>

#include "engine/ui/text/Typeface.h"
#include "engine/ui/text/Unicode.h"

namespace Engine {
namespace {

/// Lets a text fit the very width that was measured for it, whatever the rounding.
constexpr float Slack = 0.001f;

} // namespace

void TextShape::Arrange(std::string_view text, Typeface& typeface, float maxWidth) {
    _glyphs.clear();
    _lines.clear();
    _cutsWord = false;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = Unicode::Next(text, offset);
        _glyphs.push_back({character, start, 0, Unicode::IsControl(character) ? 0 : typeface.Advance(character)});
    }

    std::size_t first = 0, lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < _glyphs.size();) {
        Glyph& glyph = _glyphs[i];
        if (i > first && CanBreakBefore(i))
            lastBreak = i;
        // The first glyph of a line never overflows, so every line takes at least one and the loop
        // ends even at width zero. Spaces may hang over the edge.
        const bool overflows = i > first && pen + glyph.advance > maxWidth + Slack && glyph.character != U' ';
        glyph.x = pen;
        if (glyph.character == U'\n') {
            ++i;
        } else if (!overflows) {
            pen += glyph.advance;
            ++i;
            continue;
        } else if (lastBreak > first) {
            // Glyphs after the break are walked again and get new positions. With advances of 1
            // and a width of 5, "ab cdef" overflows at "e" and returns to "c", which gives "ab "
            // and "cdef".
            i = lastBreak;
        } else {
            _cutsWord = true;
        }
        AddLine(first, i);
        first = i;
        pen = 0;
    }
    // Also adds the empty line after a final line feed, and the single line of an empty text.
    AddLine(first, _glyphs.size());
}

float TextShape::Width() const {
    float width = 0;
    for (const Line& line : _lines)
        width = std::max(width, line.width);
    return width;
}

// Needs a glyph before this one. Refusing a break before a space moves it to the end of a run of
// spaces.
bool TextShape::CanBreakBefore(std::size_t glyph) const {
    const char32_t before = _glyphs[glyph - 1].character;
    if (std::u32string_view(U" !?:;»").find(_glyphs[glyph].character) != std::u32string_view::npos)
        return false;
    if (glyph >= 2 && _glyphs[glyph - 2].character == U'«')
        return false;
    return before == U' ' || before == U'-';
}

void TextShape::AddLine(std::size_t first, std::size_t end) {
    // Line feeds count as spaces here, so they add no width either. A line of nothing but spaces
    // has width 0.
    std::size_t inked = end;
    while (inked > first && Unicode::IsSpace(_glyphs[inked - 1].character))
        --inked;
    _lines.push_back({first, end, inked > first ? _glyphs[inked - 1].x + _glyphs[inked - 1].advance : 0});
}

} // namespace Engine
