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
    /// The space between two neighbouring cells, which belongs to neither.
    float gap = 0;

    /// From a cell's corner to its neighbour's.
    float pitch() const { return cell + gap; }
    Vec2 cornerOf(int index) const { return origin + placeOf(index) * pitch(); }
    Vec2 centreOf(int index) const { return origin + (placeOf(index) + Vec2(0.5f)) * cell + placeOf(index) * gap; }
    /// The column whose span across holds x, and the row whose span up holds y. Where cells touch, a cell holds its
    /// left and lower edges, and the board's right and top edges are in none; where a gap parts them, a cell holds
    /// all four of its edges and the gap is in none.
    std::optional<int> columnAt(float x) const { return lineAt(x - origin.x, columns); }
    std::optional<int> rowAt(float y) const { return lineAt(y - origin.y, rows); }
    /// The cell under a point, by the same rule.
    std::optional<int> cellAt(Vec2 point) const;

private:
    Vec2 placeOf(int index) const { return Vec2(index % columns, index / columns); }
    std::optional<int> lineAt(float offset, int count) const;
};

/// The way from a cell to its neighbour on the screen, one cell long: rows go up as the rules number them. `Way` is any
/// direction type with the values Up, Down, Left and Right; whatever else it holds goes nowhere.
template <class Way>
Vec2 stepToward(Way way) {
    if (way == Way::Up) return {0, 1};
    if (way == Way::Down) return {0, -1};
    if (way == Way::Left) return {-1, 0};
    if (way == Way::Right) return {1, 0};
    return {0, 0};
}

}  // namespace frame
