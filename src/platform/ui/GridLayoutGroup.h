#pragma once
// Children in equal cells, filled row by row (or column by column) from a chosen corner.

#include "platform/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};     // every child is given this size
    Vector2 spacing{0, 0};          // between columns (x) and rows (y)
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // Horizontal: fill a row before starting the next
    Constraint constraint = Constraint::Flexible;  // Flexible: as many columns/rows as fit
    int constraintCount = 2;        // columns or rows for the fixed constraints (at least 1)

    void SetLayout() override;
    LayoutSizes CalculateSizes(int axis) const override;

private:
    // Columns and rows the grid's rectangle has room for (or that the constraint fixes).
    void CellCounts(int children, int& columns, int& rows) const;
};

}  // namespace Engine
