/*
 * Measures and draws the glyphs of one font file through SDL_ttf. Two faces are opened on the same
 * bytes: one stays at a large fixed size for measures in ems, the other changes size and outline
 * with each `Rasterise`. Measures are cached per character, and drawing asks them first whether
 * the font has the glyph.
 */
#include "engine/ui/text/Typeface.h"

#include <algorithm>

#include <SDL_ttf.h>

#include "engine/core/Error.h"

namespace Engine {
namespace {

constexpr int MeasuringSize = 1024; // pixels an em; large, since measures come in whole pixels

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Pairs one `TTF_Init` with one `TTF_Quit`; a copy would quit twice, so there is none.
struct Library {
    Library() {
        if (TTF_Init() != 0)
            throw Error("cannot start the font library: {}", TTF_GetError());
    }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Face Open(const std::string& bytes) {
    // The 1 makes the library close the stream itself, also when opening fails. The stream only
    // points into `bytes`, which must outlive the face.
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, MeasuringSize),
              &TTF_CloseFont);
    if (!face)
        throw Error("not a font: {}", TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // `pitch` counts bytes and may exceed the visible width, so the row is found in bytes before
    // reading whole pixels. Alpha is the top byte of each.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

/// The smallest box around everything that is not transparent.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the ink. Without ink the differences are negative, and the
    // box becomes empty.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

struct Typeface::Faces {
    explicit Faces(const std::string& bytes) : measuring(Open(bytes)), drawing(Open(bytes)) {}

    // Declared first, so that it starts before the faces open and quits after they close.
    Library library;
    Face measuring;
    Face drawing;
};

Typeface::Typeface(std::string fileBytes)
    : _fileBytes(std::move(fileBytes)), _faces(std::make_unique<Faces>(_fileBytes)) {
    int top = 0;
    TTF_GlyphMetrics32(_faces->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capHeight = static_cast<float>(top) / MeasuringSize;
}

// Defined here because `Faces` is incomplete in the header, and its owner needs the full type to
// delete it.
Typeface::~Typeface() = default;

std::optional<float> Typeface::Measure(char32_t character) {
    // A character without a glyph keeps its empty entry, so the font is asked once for each. An
    // advance of 512 pixels is stored as 0.5 em.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew && TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

bool Typeface::Provides(char32_t character) {
    return Measure(character).has_value();
}

float Typeface::Advance(char32_t character) {
    return Measure(character).value_or(0);
}

GlyphBitmap Typeface::Rasterise(char32_t character, int size, int outline) {
    if (!Provides(character))
        return {};
    TTF_Font* face = _faces->drawing.get();
    // The last call may have left an outline set; the metrics below have to be read without one.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The library shifts a glyph that would leave its picture on the left or at the top.
    const int penX = std::max(-left, 0) + outline;
    // Pen and baseline are positions inside the picture, both moved by the outline. With an ascent
    // of 30 and an outline of 2 the baseline is at row 32, so ink starting at row 10 gives a `top`
    // of 22.
    const int baseline = std::max(TTF_FontAscent(face), top) + outline;

    TTF_SetFontOutline(face, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface)
        return {};

    const SDL_Rect ink = InkBounds(*surface);
    GlyphBitmap bitmap{ink.w, ink.h, ink.x - penX, baseline - ink.y, {}};
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            bitmap.coverage.push_back(AlphaAt(*surface, ink.x + x, ink.y + y));
    return bitmap;
}

} // namespace Engine
