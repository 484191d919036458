/*
 * Breaks a text into lines for its rectangle, shrinks it where allowed, and draws it glyph by
 * glyph. The setters drop `_arrangedFor`; the next query or draw goes through Arrange, which
 * rebuilds `_shape` only if that is empty or the rectangle's size has changed. The shape is
 * measured in ems, so its figures are multiplied by `_shownSize`, which has to come from the same
 * Break. PreferredLength borrows the shape for measuring and leaves it to be arranged again.
 */
#include "engine/ui/Label.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95f;

} // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::Text, [](Label& self, const std::string& text) { self.SetText(text); })
        .Field("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Field("minFontSize", &Label::_minFontSize)
        .Field("lineHeight", &Label::_lineHeight)
        .Field("maxWidth", &Label::_maxWidth)
        .Field("outline", &Label::_outline)
        .Field("outlineColor", &Label::_outlineColor)
        .Field("alignment", &Label::_alignment)
        .Field("wrap", &Label::_wrap)
        .Property("lineCount", &Label::LineCount);
}

void Label::OnValidate() {
    // In ems: at size 48 the outline is at most 12 units wide.
    _outline = std::clamp(_outline, 0.f, 0.25f);
}

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    // Glyph and caret offsets count the bytes of this composed text, not those of the argument.
    _text = Unicode::Compose(text);
    Invalidate();
}

void Label::SetFontSize(float size) {
    // Break divides by the font size, so it must stay above 0.
    _fontSize = std::max(1.f, size);
    Invalidate();
}

void Label::Invalidate() {
    _arrangedFor.reset();
    Layout::MarkStale();
}

// Lays the text out at one size. The width is turned into ems first: 480 units at size 48 are 10
// ems.
void Label::Break(float width, float fontSize) {
    _arrangedFor.reset();
    _shownSize = fontSize;
    if (Typeface* typeface = Service<Font>().GetTypeface())
        _shape.Arrange(_text, *typeface, _wrap ? width / fontSize : Unlimited);
}

void Label::Arrange() {
    const Vec2 room = GetRect().Size();
    if (_arrangedFor == room)
        return;
    const auto overflows = [&] {
        const Vec2 needed = Vec2(_shape.Width(), static_cast<float>(_shape.Lines().size()) * _lineHeight) * _shownSize;
        // Up to half a unit too much still counts as fitting; a cut word does not, even if its
        // lines fit.
        return _shape.CutsWord() || needed.x > room.x + 0.5f || needed.y > room.y + 0.5f;
    };
    Break(room.x, _fontSize);
    // Each try is 5% smaller and the last lands on the minimum: from 48 down to 40 they are 45.6,
    // 43.32, 41.154 and 40. There the loop ends, whether the text fits or not.
    while (_minFontSize > 0 && _shownSize > _minFontSize && overflows())
        Break(room.x, std::max(_minFontSize, _shownSize * ShrinkStep));
    // Set last, because each Break clears it.
    _arrangedFor = room;
}

std::size_t Label::LineCount() {
    Arrange();
    return _shape.Lines().size();
}

// Measures at the full font size, never the shrunk one. The height depends on the rectangle's
// present width, so a layout has to settle the width first. Three lines at size 48 and 1.25 ems
// ask for 180 units.
float Label::PreferredLength(Axis axis) {
    if (axis == Axis::Horizontal) {
        Break(_maxWidth > 0 ? _maxWidth : Unlimited, _fontSize);
        return _shape.Width() * _fontSize;
    }
    Break(GetRect().Size().x, _fontSize);
    return static_cast<float>(_shape.Lines().size()) * _lineHeight * _fontSize;
}

float Label::LineStart(const TextShape::Line& line) const {
    const Rect rect = GetRect().LocalRect();
    return rect.x + (rect.width - line.width * _shownSize) * Along(Axis::Horizontal, _alignment);
}

float Label::CaretPlace(std::size_t offset) {
    if (LineCount() == 0)
        return 0;
    // The right edge of the last glyph that begins before the offset. Offset 0 has none, which
    // leaves the start of the line.
    float ems = 0;
    for (const TextShape::Glyph& glyph : _shape.Glyphs())
        if (glyph.offset < offset)
            ems = glyph.x + glyph.advance;
    return LineStart(_shape.Lines().front()) + ems * _shownSize;
}

std::size_t Label::OffsetNearest(float place) {
    // This call also arranges the text, so the glyphs read below are up to date.
    const float start = CaretPlace(0);
    // The middle of a glyph decides: left of it the caret goes before the glyph, right of it the
    // search moves on, at last to the end of the text.
    for (const TextShape::Glyph& glyph : _shape.Glyphs())
        if (place < start + (glyph.x + glyph.advance / 2) * _shownSize)
            return glyph.offset;
    return _text.size();
}

void Label::Draw(Painter& painter, Color tint, Blend blend) {
    if (LineCount() == 0)
        return;
    // The outline goes first so that the text covers its inner part. It takes only the tint's
    // alpha, and so fades with the text but keeps its own colour.
    if (_outline > 0)
        DrawGlyphs(painter, _outline, _outlineColor * Color{1, 1, 1, tint.a}, blend);
    DrawGlyphs(painter, 0, tint, blend);
}

void Label::DrawGlyphs(Painter& painter, float outline, Color tint, Blend blend) {
    Font& font = Service<Font>();
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // Finds how long one local unit upward becomes under the view, so that glyphs are rasterised
    // for the size they are seen at.
    const int pixelSize = Font::RasterSize(_shownSize * glm::length(Vec2(painter.View() * toWorld[1])));

    const Rect rect = GetRect().LocalRect();
    const float step = _lineHeight * _shownSize;
    // Negative when the lines are taller than the rectangle; the alignment then shares out the
    // overhang. As for the baseline: with a step of 60 and capitals 33.6 high it lies 46.8 below
    // the line's top, which leaves 13.2 above the capitals and 13.2 below.
    const float spare = rect.height - step * static_cast<float>(_shape.Lines().size());
    // Capitals stand in the middle of their line.
    float baseline = rect.Max().y - spare * Along(Axis::Vertical, _alignment) -
                     (step + font.GetTypeface()->CapHeight() * _shownSize) / 2;
    for (const TextShape::Line& line : _shape.Lines()) {
        const float start = LineStart(line);
        for (const TextShape::Glyph& glyph : std::span(_shape.Glyphs()).subspan(line.first, line.end - line.first)) {
            const Font::Glyph& picture = font.Find(glyph.character, pixelSize, outline);
            const Vec2 low = Vec2(start + glyph.x * _shownSize, baseline) + picture.area.Min() * _shownSize;
            const Vec2 size = picture.area.Size() * _shownSize;
            if (picture.page)
                painter.DrawRect(picture.page.Get(), toWorld, {low.x, low.y, size.x, size.y}, tint, picture.uv, blend);
        }
        baseline -= step;
    }
}

} // namespace Engine
