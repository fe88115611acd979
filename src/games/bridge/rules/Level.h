#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace bridge {

/// The way a drag goes from an island. The numbers are those of the resume and the tutorial.
enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

inline constexpr std::array<Direction, 4> kDirections{Direction::Up, Direction::Down, Direction::Left,
                                                      Direction::Right};

/// A numbered island. Row 0 is the bottom row.
struct Island {
    int cell = 0;
    int row = 0;
    int column = 0;
    int number = 0;
};

/// A place for a bridge: two islands that share a row or a column with no island between them.
struct Line {
    int first = 0;   ///< The lower island of a vertical line, the left one of a horizontal line.
    int second = 0;  ///< The upper or the right island.
    bool vertical = false;
    int answer = 0;  ///< Bridges of the solution here, 0 to 2.
};

/// The texts of a level row.
struct LevelRow {
    int side = 0;
    std::string_view islands;   ///< "cell^number|cell^number|..."
    std::string_view solution;  ///< "cell^cell|..." for each bridged pair
    std::string_view counts;    ///< "1^2^..." for each pair
};

/// An N by N board of islands, with its one solution.
struct Level {
    static constexpr int kSmallestSide = 3;
    static constexpr int kLargestSide = 14;
    /// Hints name their lines in seven bits each.
    static constexpr int kMostLines = 126;

    int side = 0;
    /// In the order of the row; the connection test starts from the first.
    std::vector<Island> islands;
    /// For each island its neighbour up, down, left and right, as in `kDirections`; -1 for none.
    std::vector<std::array<int, 4>> neighbours;
    /// For each island in order, the line to its up neighbour, then the one to its right neighbour.
    std::vector<Line> lines;
    /// For each line, the lines that cross it.
    std::vector<std::vector<int>> crossings;

    /// Fails with the reason when the row is not a board whose answer joins every island.
    static Result<Level> parse(const LevelRow& row);

    /// The nearest island that way, or -1.
    int neighbour(int island, Direction towards) const;
    /// The line between two islands, in either order, or none.
    std::optional<int> lineBetween(int a, int b) const;
    /// The island on a cell, or -1.
    int islandAt(int cell) const;
    bool cross(int a, int b) const;
};

}  // namespace bridge
