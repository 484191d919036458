/*
 * Derives the rows, columns and cell size from the number of children and the group's own size,
 * then places each child by its index. The horizontal measuring settles the columns, the vertical
 * one the rows where they depend on the columns, and both placing passes use the results. When its
 * rectangle is resized, the group runs all four passes itself, in that order.
 */
#include "game/toolkit/layouts/ResponsiveGridLayout.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

using Engine::Axis;

void ResponsiveGridLayout::Describe(Engine::Type<ResponsiveGridLayout>& type) {
    using Self = ResponsiveGridLayout;
    // The fields for rows and columns go through the setters too, so a value that arrives by this
    // route is also held at 1 or more. Both counts serve as divisors.
    type.Base<Engine::LayoutGroup>()
        .Field("_fitType", &Self::_fitType)
        .Field("_rows", &Self::Rows, &Self::SetRows)
        .Field("_columns", &Self::Columns, &Self::SetColumns)
        .Field("_cellSize", &Self::_cellSize)
        .Field("_gap", &Self::_gap)
        .Field("_autoCellWidth", &Self::_autoCellWidth)
        .Field("_autoCellHeight", &Self::_autoCellHeight)
        .Field("_controlChildWidth", &Self::_controlChildWidth)
        .Field("_controlChildHeight", &Self::_controlChildHeight)
        .Property("Rows", &Self::Rows, &Self::SetRows)
        .Property("Columns", &Self::Columns, &Self::SetColumns);
}

// The value lasts under `FixedRows` and `FixedRowsAndColumns`; the other fits replace it at the
// next measuring.
void ResponsiveGridLayout::SetRows(int rows) {
    _rows = std::max(rows, 1);
    Engine::Layout::MarkStale();
}

void ResponsiveGridLayout::SetColumns(int columns) {
    _columns = std::max(columns, 1);
    Engine::Layout::MarkStale();
}

void ResponsiveGridLayout::OnCreate() {
    GetRect().Resized.Add(this, &ResponsiveGridLayout::Rearrange);
}

// `_resizingItself` keeps the change of length made in `PlaceAlong` from starting a second
// arrangement inside the first.
void ResponsiveGridLayout::Rearrange() {
    if (!IsRunning() || _resizingItself)
        return;
    MeasureHorizontally();
    MeasureVertically();
    PlaceHorizontally();
    PlaceVertically();
}

// Seven children in three columns need 3 rows, since 7 / 3 is rounded up. The division is done in
// doubles, as one in integers would drop the remainder first. No children still count as 1.
int ResponsiveGridLayout::CountAcross(int others) const {
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(Children().size()) / others)));
}

float ResponsiveGridLayout::Spacing(Axis axis, int cells) const {
    return Along(axis, _gap) * static_cast<float>(cells - 1) + GetMargins().Total(axis);
}

void ResponsiveGridLayout::MeasureHorizontally() {
    LayoutGroup::MeasureHorizontally();
    // Five children have a root of about 2.24, so both counts start at 3. `Uniform` keeps 3 by 3;
    // `MatchWidth` and `MatchHeight` then cut the rows or the columns to 2.
    if (_fitType == GridLayout::Uniform || _fitType == GridLayout::MatchWidth || _fitType == GridLayout::MatchHeight)
        _rows = _columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(Children().size()))));
    if (_fitType == GridLayout::MatchHeight || _fitType == GridLayout::FixedRows)
        _columns = CountAcross(_rows);
    if (_autoCellWidth)
        _cellSize.x = (GetRect().Size().x - Spacing(Axis::Horizontal, _columns)) / static_cast<float>(_columns);
}

void ResponsiveGridLayout::MeasureVertically() {
    if (_fitType == GridLayout::MatchWidth || _fitType == GridLayout::FixedColumns)
        _rows = CountAcross(_columns);
    if (_autoCellHeight)
        _cellSize.y = (GetRect().Size().y - Spacing(Axis::Vertical, _rows)) / static_cast<float>(_rows);
}

void ResponsiveGridLayout::PlaceAlong(Axis axis) {
    const bool across = axis == Axis::Horizontal;
    const bool sizesChildren = across ? _controlChildWidth : _controlChildHeight;
    // The group takes its length from its first child, which stands for all of them, so without
    // children it keeps the length that it has.
    if (!sizesChildren && !Children().empty()) {
        const int cells = across ? _columns : _rows;
        _resizingItself = true;
        GetRect().SetLength(axis,
                            Along(axis, Children().front()->Size()) * static_cast<float>(cells) + Spacing(axis, cells));
        _resizingItself = false;
    }
    const float cell = Along(axis, _cellSize);
    for (int i = 0; i < std::ssize(Children()); ++i) {
        // With three columns, index 4 falls in column 1 of row 1. Rows also divide by `_columns`,
        // because the grid is filled row by row.
        const auto slot = static_cast<float>(across ? i % _columns : i / _columns);
        Place(*Children()[i], axis, (cell + Along(axis, _gap)) * slot + GetMargins().Leading(axis),
              sizesChildren ? std::optional(cell) : std::nullopt);
    }
}

} // namespace Quorvel
