#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace splat {

/// Boards are at most this many cells along a side.
inline constexpr int kLargestSide = 25;

/// What a cell of the board holds.
enum class Ground { Wall = 0, Floor = 1, Painted = 2 };

/// The four ways to swipe, by their number in the game.
enum class Direction { Down = 1, Left = 2, Up = 3, Right = 4 };

/// The step of one cell that way, in columns and rows; rows count up.
struct Step {
    int columns = 0;
    int rows = 0;
};
Step stepOf(Direction direction);

/// The four texts of a level row.
struct LevelRow {
    std::string_view size;      ///< "columns^rows"
    std::string_view cells;     ///< A ground per cell, row by row from the bottom row.
    std::string_view start;     ///< The ball's cell.
    std::string_view solution;  ///< The start, then the cell where each roll of the answer stops.
};

/// A maze to paint, with the rolls of its stored answer.
struct Level {
    int columns = 0;
    int rows = 0;
    std::vector<Ground> cells;
    int start = 0;
    /// The cells where the ball stands: first the start, then after each roll of the answer.
    std::vector<int> stops;
    /// The rolls of the answer, one fewer than the stops.
    std::vector<Direction> answer;

    /// Fails with the reason when the row is not a board whose stored answer, rolled from the start, stops on each
    /// listed cell and leaves nothing unpainted.
    static Result<Level> parse(const LevelRow& row);

    int cellCount() const { return columns * rows; }
    int row(int cell) const { return cell / columns; }
    int column(int cell) const { return cell % columns; }
    int cellAt(int row, int column) const { return row * columns + column; }
    bool isFloor(int cell) const { return cells[cell] != Ground::Wall; }
    /// The next cell that way, or -1 off the board.
    int neighbour(int cell, Direction direction) const;
};

}  // namespace splat
