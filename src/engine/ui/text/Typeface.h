#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The coverage of one glyph, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; // pixels from the pen to the first column
    int top = 0;  // pixels from the baseline up to the first row
    std::vector<std::uint8_t> coverage;
};

/// A font file. Its measures are in ems and the same at every size, so that a text breaks at the
/// same words in every window.
class Typeface {
public:
    /// Throws when the bytes are no font.
    explicit Typeface(std::string fileBytes);
    ~Typeface();

    /// Whether the font has a glyph of its own for it. One that it has not is drawn as nothing and takes no room,
    /// rather than as the font's empty box.
    bool Provides(char32_t character);
    float Advance(char32_t character);

    /// The height of a capital letter.
    float CapHeight() const { return _capHeight; }

    /// The glyph at `size` pixels an em, grown by `outline` pixels all round. Empty for a space, and for a character
    /// that it has no glyph of.
    GlyphBitmap Rasterise(char32_t character, int size, int outline);

private:
    struct Faces;

    /// The advance, or nothing without a glyph.
    std::optional<float> Measure(char32_t character);

    std::string _fileBytes; // read by the faces for as long as they are open
    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, std::optional<float>> _advances;
    float _capHeight = 0;
};

} // namespace Engine
