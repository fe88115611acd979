#pragma once

#include <compare>
#include <span>
#include <vector>

namespace blocks {

/// A cell, or a move from one to another; y points up. For squares and triangles these are the column and the row.
/// Hexagons count y in half rows, so that a move is the same pair of numbers in every column.
struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    auto operator<=>(const Cell&) const = default;

    /// A triangle points up where this holds, and down elsewhere.
    bool isEven() const { return (x + y) % 2 == 0; }
};

using Cells = std::vector<Cell>;

/// The corners of the least box around some cells.
struct Bounds {
    Cell low;
    Cell high;

    explicit Bounds(const Cells& cells);
    int width() const { return high.x - low.x + 1; }
    int height() const { return high.y - low.y + 1; }
};

enum class Lattice { Square, Hexagon, Triangle };

/// The cell at a place of a level's grid. Even columns of hexagons stand half a row higher.
Cell cellAt(Lattice lattice, int column, int row);
int rowOf(Lattice lattice, Cell cell);

/// Whether a piece that is moved by `offset` lies on the lattice again, without being turned.
bool isMove(Lattice lattice, Cell offset);

/// The steps that join the cells of a piece: up, down, then those to the left and those to the right. Two triangles
/// that meet in an apex count as joined.
std::span<const Cell> linksOf(Lattice lattice);

/// The cells that share a side with this one.
Cells sidesOf(Lattice lattice, Cell cell);

bool holds(std::span<const Cell> cells, Cell cell);

/// Whether links lead from any of the cells to any other.
bool isLinked(Lattice lattice, const Cells& cells);

/// The room that the tray and the finger allow a piece, seen from one of its cells.
struct Reach {
    int columns = 0;
    int up = 0;
    int down = 0;
};

/// These are no true extents. For squares they count the steps of a walk through the piece; for the other lattices
/// `up` and `down` only count the ways that leave `from`.
Reach reachOf(Lattice lattice, const Cells& piece, Cell from);

}  // namespace blocks
