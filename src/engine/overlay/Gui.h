#pragma once

#include <string_view>

namespace Engine {

/// Lays out one developer panel, afresh on every frame: a column, with rows in it.
/// Lengths are in points, of which the screen is 540 high.
class Gui {
public:
    /// Makes the column a shaded box of a fixed width, down the whole screen. It shows from the next frame on.
    void TallBox() { _tallBox = true; }

    /// A row within a row just goes on with it.
    void BeginRow();
    void EndRow();

    /// As wide as its text, unless given a width.
    void Label(std::string_view text, float width = 0);
    /// True on the frame in which it is clicked.
    bool Button(std::string_view text);
    void Space(float length);
    /// In a row: takes a share of the width that is left.
    void FlexibleSpace();

private:
    friend class Overlays;

    /// Moves to where the next item goes.
    void Place();
    void Placed(float width) { _rowWidth += width; }

    bool _tallBox = false;
    int _items = 0, _rows = 0, _rowDepth = 0;
    bool _rowEmpty = true;
    float _rowWidth = 0, _flexibleWidth = 0;
    int _flexibleCount = 0;
};

} // namespace Engine
