#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextShape.h"

namespace Engine {

/// A text in the game's font. The pointer goes through it unless content says otherwise.
class Label final : public Graphic, public LayoutContent {
public:
    static void Describe(Type<Label>& type);

    Label() { blocksPointer = false; }

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    /// As it is shown now.
    std::size_t LineCount();

    // For a text of one line. Offsets are in bytes and places are local.
    float CaretPlace(std::size_t offset);
    std::size_t OffsetNearest(float place);

    float PreferredLength(Axis axis) override;
    void Draw(Painter& painter, Color tint, Blend blend) override;

private:
    void OnValidate() override;
    void Invalidate();

    /// Breaks the text for the present rectangle, shrinking it if it may.
    void Arrange();
    void Break(float width, float fontSize);
    float LineStart(const TextShape::Line& line) const;
    void DrawGlyphs(Painter& painter, float outline, Color tint, Blend blend);

    std::string _text;
    float _fontSize = 48;
    float _minFontSize = 0;    // above 0, the text shrinks down to this to stay inside its rectangle
    float _lineHeight = 1.25f; // ems
    float _maxWidth = 0;       // above 0, it asks a layout for no more than this
    float _outline = 0;        // ems
    Color _outlineColor{0, 0, 0, 1};
    Alignment _alignment = Alignment::MiddleCenter;
    bool _wrap = true;

    TextShape _shape;
    float _shownSize = 0;
    std::optional<Vec2> _arrangedFor; // the size of the rectangle
};

} // namespace Engine
