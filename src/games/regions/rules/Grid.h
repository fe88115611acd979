#pragma once

#include <array>
#include <optional>

#include "base/GridCells.h"
// Both boards count rows from the bottom: a cell's index is row * columns + column.

namespace regions {

enum class Direction { Up, Down, Left, Right };

inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

struct Step {
    int column = 0;
    int row = 0;
};

constexpr Step stepOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
    }
    return {};
}

struct Grid {
    int columns = 0;
    int rows = 0;

    int cellCount() const { return columns * rows; }
    bool contains(int cell) const { return cell >= 0 && cell < cellCount(); }
    int columnOf(int cell) const { return cell % columns; }
    int rowOf(int cell) const { return cell / columns; }
    int cellAt(int column, int row) const { return row * columns + column; }

    /// The cell beside `cell` in `direction`, unless that lies off the board.
    std::optional<int> neighbour(int cell, Direction direction) const {
        const Step step = stepOf(direction);
        const int beside = cellBeside(columns, rows, cell, step.column, step.row);
        if (beside < 0) return std::nullopt;
        return beside;
    }

    /// The direction from `from` to the cell beside it, or nothing when the two do not share a side.
    std::optional<Direction> directionTo(int from, int to) const {
        for (const Direction direction : kDirections) {
            if (neighbour(from, direction) == to) return direction;
        }
        return std::nullopt;
    }
};

}  // namespace regions
