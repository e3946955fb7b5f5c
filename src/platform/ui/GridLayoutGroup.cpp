/*
 * Lays out children in equal cells and reports the room they need. Both jobs get columns and rows
 * from CellCounts: CalculateSizes turns a cell count into a length for a parent group, while
 * SetLayout turns each child's index into a column and row and places it from the top-left.
 * Flexible counts come from the group's current rectangle, so the height it reports depends on the
 * width it has at that moment.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace Engine {

namespace {

// Rounds up because a part-filled line still takes a whole one: 7 children in lines of 3 give (7 +
// 2) / 3 = 3. The divisor must be above 0, and callers pass at least 1.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `space`; at least 1.
int Fitting(float space, float cell, float gap) {
    if (cell + gap <= 0) return 1;
    // One gap is added to the space because n cells have only n - 1 gaps: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to float
    // rounding.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CellCounts(int children, int& columns, int& rows) const {
    const int fixed = std::max(1, constraintCount);
    const Rect r = rectTransform().rect();
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = fixed;
        rows = CeilDiv(children, fixed);
        break;
    case Constraint::FixedRowCount:
        rows = fixed;
        columns = CeilDiv(children, fixed);
        break;
    case Constraint::Flexible:
        columns = Fitting(r.width - padding.horizontal(), cellSize.x, spacing.x);
        rows = Fitting(r.height - padding.vertical(), cellSize.y, spacing.y);
        break;
    }
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, fixed);
        } else {
            // A flexible grid prefers a roughly square shape, so 7 children ask for 3 columns,
            // while its minimum stays at one column.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        int columns = 1, rows = 1;
        CellCounts(n, columns, rows);
        minCells = preferredCells = constraint == Constraint::FixedRowCount ? fixed : CeilDiv(n, columns);
    }
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    auto span = [&](int cells) { return pad + cell * cells + gap * std::max(0, cells - 1); };
    return {span(minCells), span(std::max(minCells, preferredCells)), 0};
}

void GridLayoutGroup::SetLayout() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);

    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    // Only lines that hold children count, so alignment works on the visible block: 2 children
    // with room for 5 columns are centred as 2 columns.
    const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(n, perLine)) : std::clamp(rows, 1, n);

    const Vector2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace Engine
