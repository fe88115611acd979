#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace fill {

/// The four ways out of a cell; Up is the row above, drawn higher on the screen.
enum class Direction { Up, Down, Left, Right };

inline constexpr std::array<Direction, 4> kDirections{Direction::Up, Direction::Down, Direction::Left,
                                                      Direction::Right};

constexpr Direction opposite(Direction way) {
    switch (way) {
        case Direction::Up: return Direction::Down;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
    }
    return way;
}

enum class CellKind { Normal, Hidden, Bridge, Jump };

/// The five texts of a level row.
struct LevelRow {
    std::string_view size;      ///< "columns^rows"
    std::string_view cells;     ///< one entry a cell, 0 for a hole
    std::string_view solution;  ///< the stroke, a jump as the cell stepped on, its partner and the cell beyond
    std::string_view bridges;   ///< entries of 101 and up are skipped
    std::string_view jumps;     ///< "cell^cell|cell^cell": the groups of two are the pairs, by their place
};

/// A grid of dots to fill in one stroke from its first cell.
struct Level {
    static constexpr int kSmallestSide = 2;
    static constexpr int kLargestSide = 8;
    static constexpr int kMostJumpPairs = 2;
    /// Bridge entries from here on stand for none.
    static constexpr int kNoBridge = 101;

    int columns = 0;
    int rows = 0;
    std::vector<CellKind> cells;
    /// The pair of each jump cell, 0 or 1; -1 for the others.
    std::vector<int> jumpId;
    int start = 0;
    /// As the row gives it, so also what the hint and the tutorial follow.
    std::vector<int> solution;

    /// Fails with the reason when the row is not a grid that its answer fills.
    static Result<Level> parse(const LevelRow& row);

    int cellCount() const { return columns * rows; }
    int row(int cell) const { return cell / columns; }
    int column(int cell) const { return cell % columns; }
    /// The cell that way, or -1 past the edge.
    int neighbour(int cell, Direction way) const;
    /// The other cell of a jump pair; -1 for a cell that is none.
    int partner(int cell) const;
    bool isJump(int cell) const { return cells[cell] == CellKind::Jump; }
    bool isBridge(int cell) const { return cells[cell] == CellKind::Bridge; }
    bool isHidden(int cell) const { return cells[cell] == CellKind::Hidden; }
    /// Whether some cell is of that kind.
    bool has(CellKind kind) const { return std::ranges::find(cells, kind) != cells.end(); }
};

}  // namespace fill
