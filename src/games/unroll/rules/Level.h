#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace unroll {

/// A side of a cell, and the way the ball travels. The values are those of the track's turn types.
enum class Side { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

inline constexpr Side kSides[] = {Side::Up, Side::Down, Side::Left, Side::Right};

constexpr Side opposite(Side side) {
    switch (side) {
        case Side::Up: return Side::Down;
        case Side::Down: return Side::Up;
        case Side::Left: return Side::Right;
        case Side::Right: return Side::Left;
        case Side::None: break;
    }
    return Side::None;
}

/// Tile kinds as the level row writes them. A straight or a curve joins two sides; a cap is the track's begin or end
/// and opens on one side only.
namespace kind {
inline constexpr int kBlank = 0;
inline constexpr int kUpDown = 1;
inline constexpr int kLeftRight = 2;
inline constexpr int kUpLeft = 3;
inline constexpr int kUpRight = 4;
inline constexpr int kDownRight = 5;
inline constexpr int kDownLeft = 6;
inline constexpr int kCapRight = 71;
inline constexpr int kCapUp = 72;
inline constexpr int kCapLeft = 73;
inline constexpr int kCapDown = 74;
/// No tile at all.
inline constexpr int kEmpty = 99;
}  // namespace kind

bool isCap(int kind);
/// The one side that a cap opens on.
Side capOpening(int kind);
/// The cap that opens on a side.
int capOpeningTo(Side side);
/// Whether a straight or a curve reaches a side; false for blanks and caps.
bool reaches(int kind, Side side);
/// The other side of a straight or a curve that is entered at `side`; None when it does not reach that side.
Side exitOf(int kind, Side side);
/// The straight or curve that joins two different sides.
int joining(Side a, Side b);

/// The three texts of a level row and its side.
struct LevelRow {
    int side = 0;
    std::string_view track;
    std::string_view fixedCells;
    std::string_view kinds;
};

/// An N by N board of tiles with a few empty cells, and the track that solves it. Cells count from the bottom left,
/// row by row; the row's texts count them from 1.
struct Level {
    static constexpr int kSmallestSide = 3;
    static constexpr int kLargestSide = 8;

    int side = 0;
    /// The solving track, the begin cap's cell first and the end cap's last.
    std::vector<int> track;
    /// Cells whose tiles never move. Caps never move either.
    std::vector<int> fixedCells;
    /// The kind of each cell at the start.
    std::vector<int> kinds;

    /// The tiles in the order of their cells at the start.
    std::vector<int> tileCells;
    std::vector<int> tileKinds;
    std::vector<bool> tileMovable;
    int beginTile = 0;
    int endTile = 0;

    /// Fails with the reason when the row does not describe a board whose track could be laid.
    static Result<Level> parse(const LevelRow& row);

    int cellCount() const { return side * side; }
    int row(int cell) const { return cell / side; }
    int column(int cell) const { return cell % side; }
    /// The cell across `towards`, or -1 past the edge.
    int neighbour(int cell, Side towards) const;
    /// The side of `from` on which `to` lies, or None when they do not touch.
    Side sideOf(int from, int to) const;
    /// The kind that the track needs at its place `index`: its caps, or the piece that joins its neighbours.
    int trackKind(int index) const;
    /// The way the ball leaves the begin cap.
    Side leaves() const { return capOpening(kinds[track.front()]); }
};

}  // namespace unroll
