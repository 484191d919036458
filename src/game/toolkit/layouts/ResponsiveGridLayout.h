#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Quorvel {

/// Fills a grid row by row from the upper left, whatever the alignment. Along each axis it either sizes its
/// children to the cells or sizes itself to its children. A layout above it sees the size that it has.
class ResponsiveGridLayout final : public Engine::LayoutGroup {
public:
    enum class GridLayout { Uniform, MatchWidth, MatchHeight, FixedRows, FixedColumns, FixedRowsAndColumns };

    static void Describe(Engine::Type<ResponsiveGridLayout>& type);

    // Never below 1.
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    void SetRows(int rows);
    void SetColumns(int columns);

    void MeasureHorizontally() override;
    void PlaceHorizontally() override { PlaceAlong(Engine::Axis::Horizontal); }
    void MeasureVertically() override;
    void PlaceVertically() override { PlaceAlong(Engine::Axis::Vertical); }

private:
    void OnCreate() override;
    void Rearrange();
    /// How many rows or columns the children need when there are that many of the others.
    int CountAcross(int others) const;
    /// What the gaps and the margins take.
    float Spacing(Engine::Axis axis, int cells) const;
    void PlaceAlong(Engine::Axis axis);

    GridLayout _fitType = GridLayout::Uniform;
    int _rows = 1, _columns = 1;
    Engine::Vec2 _cellSize{0}, _gap{0};
    bool _autoCellWidth = true, _autoCellHeight = true, _controlChildWidth = true, _controlChildHeight = true;
    bool _resizingItself = false;
};

} // namespace Quorvel
