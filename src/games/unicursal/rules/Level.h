#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace unicursal {

enum class PointKind { Plain = 0, Portal = 1, Switch = 2 };

/// A line between two neighbouring points, by their cells. A one-way line goes from `a` to `b` unless reversed.
struct Line {
    int a = 0;
    int b = 0;
    int kind = 0;
    /// How many times it must be travelled: 1 or 2.
    int passes = 1;
    bool oneWay = false;
    /// A switch at one of its ends turns it round.
    bool reversible = false;

    bool touches(int cell) const { return a == cell || b == cell; }
    int otherEnd(int cell) const { return a == cell ? b : a; }
};

/// What a line kind asks: 1 two passes, 2 one way, 3 one way and reversible, 4 two passes one way; any other a plain
/// line.
Line lineOfKind(int a, int b, int kind);

/// The six texts of a level row.
struct LevelRow {
    std::string_view size;
    std::string_view points;
    std::string_view lines;
    std::string_view pointKinds;
    std::string_view lineKinds;
    std::string_view answer;
};

/// Points on a grid of cells, lines between neighbours, and a stroke that travels every line as often as it asks.
/// Cells count from the bottom left, row by row.
struct Level {
    static constexpr int kSmallestSide = 2;
    static constexpr int kLargestSide = 9;

    int columns = 0;
    int rows = 0;
    /// The cell of each point, in the row's order.
    std::vector<int> points;
    std::vector<PointKind> kinds;
    std::vector<Line> lines;
    /// The cells that one solving stroke touches: its start, then each point it is drawn to. After a portal the
    /// next cell is reached from the other portal.
    std::vector<int> answer;

    /// Fails with the reason when the row does not describe a board that can be drawn.
    static Result<Level> parse(const LevelRow& row);

    int cellCount() const { return columns * rows; }
    int row(int cell) const { return cell / columns; }
    int column(int cell) const { return cell % columns; }
    /// The point in a cell, or -1.
    int pointAt(int cell) const;
    PointKind kindAt(int cell) const;
    /// The first line between two cells, in either order.
    std::optional<int> lineBetween(int from, int to) const;
    /// The portal that a stroke reaching the portal in `cell` goes on from.
    int otherPortal(int cell) const;
};

}  // namespace unicursal
