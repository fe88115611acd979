#pragma once

#include <optional>

#include "base/Geometry.h"

namespace frame {

/// Where a board of square cells stands on the screen. The cells are numbered row by row from the lowest, as the
/// rules number them: the cell in column c of row r is r * columns + c.
struct BoardGrid {
    /// The lower left corner of cell 0.
    Vec2 origin;
    /// The side of a cell.
    float cell = 1;
    int columns = 1;
    int rows = 1;

    Vec2 cornerOf(int index) const { return origin + Vec2(index % columns, index / columns) * cell; }
    Vec2 centreOf(int index) const { return origin + (Vec2(index % columns, index / columns) + Vec2(0.5f)) * cell; }
    /// The cell under a point. A cell holds its lower and left edges; a point off the board, or on its top or right
    /// edge, is in none.
    std::optional<int> cellAt(Vec2 point) const;
};

}  // namespace frame
