#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace raycast {

/// What a block does to a ray that meets it.
enum class Kind { Reflect = 1, Black = 2, Transparency = 3, Refraction = 4, Transfer = 5 };
inline constexpr int kKinds = 5;

/// An edge of a cell.
enum class Side { Up, Down, Left, Right };

/// 1 to 4 run straight, inside a block; 5 to 8 are the diagonals of every ray between blocks.
enum Direction : int {
    kUp = 1,
    kDown = 2,
    kLeft = 3,
    kRight = 4,
    kLeftUp = 5,
    kRightUp = 6,
    kLeftDown = 7,
    kRightDown = 8,
};

/// In design units, from the lower left corner of cell 0.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Block {
    int cell = 0;
    Kind kind = Kind::Reflect;
    bool fixed = false;
};

struct Target {
    int cell = 0;
    Side side = Side::Up;
};

struct Emitter {
    int cell = 0;
    Side side = Side::Up;
    Direction direction = kLeftUp;
};

/// The seven texts of a level row.
struct LevelRow {
    std::string_view size;
    std::string_view cells;
    std::string_view blocks;
    std::string_view fixedBlocks;
    std::string_view targets;
    std::string_view emitters;
    std::string_view solution;
};

/// A board of cells, some missing, with blocks to move, targets to light and emitters of rays.
struct Level {
    static constexpr double kCell = 125;
    static constexpr double kGap = 10;
    static constexpr double kPitch = kCell + kGap;
    /// Rays end this far beyond the board's sides, and below and above it.
    static constexpr double kMarginX = 50;
    static constexpr double kMarginY = 150;
    static constexpr double kTargetRadius = 15.625;

    int columns = 0;
    int rows = 0;
    /// By cell: whether it is there.
    std::vector<bool> cells;
    /// In the order of the row; they start where it says.
    std::vector<Block> blocks;
    std::vector<Target> targets;
    std::vector<Emitter> emitters;
    /// The cells of the answer for each kind, less one, without repeats, in the order of the row.
    std::vector<std::vector<int>> answerCells;

    /// Fails with the reason when the row does not describe a board that its answer solves.
    static Result<Level> parse(const LevelRow& row);

    int cellCount() const { return columns * rows; }
    bool isCell(int cell) const { return cell >= 0 && cell < cellCount() && cells[cell]; }
    int row(int cell) const { return cell / columns; }
    int column(int cell) const { return cell % columns; }
    double width() const { return kCell * columns + kGap * (columns - 1); }
    double height() const { return kCell * rows + kGap * (rows - 1); }
    Point corner(int cell) const { return {kPitch * column(cell), kPitch * row(cell)}; }
    /// The middle of a side, half a gap outwards, which two neighbouring cells share.
    Point edgePoint(int cell, Side side) const;
    const std::vector<int>& answerCellsOf(Kind kind) const { return answerCells[static_cast<int>(kind) - 1]; }
    /// The cell of each block in the answer: fixed blocks where they stand, the others of each kind on its answer cells
    /// in order.
    std::vector<int> answer() const;
};

}  // namespace raycast
