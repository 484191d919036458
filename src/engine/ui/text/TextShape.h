#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class Typeface;

/// A text broken into lines. Lengths are in ems.
class TextShape {
public:
    struct Glyph {
        char32_t character;
        std::size_t offset; // in the text, in bytes
        float x;            // from the start of its line
        float advance;
    };

    struct Line {
        std::size_t first; // index of its first glyph
        std::size_t end;
        float width; // without the spaces at its end
    };

    /// Breaks at line feeds, and wherever a line would be longer than `maxWidth`: after a space or
    /// a hyphen, else inside the word. Punctuation that French sets off by a space stays with its word.
    void Arrange(std::string_view text, Typeface& typeface, float maxWidth);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

    /// At least one once arranged, even for an empty text.
    const std::vector<Line>& Lines() const { return _lines; }

    /// The length of the longest line.
    float Width() const;

    /// Whether a word had to be cut.
    bool CutsWord() const { return _cutsWord; }

private:
    bool CanBreakBefore(std::size_t glyph) const;
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    bool _cutsWord = false;
};

} // namespace Engine
