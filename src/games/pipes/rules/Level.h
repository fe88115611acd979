#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace pipes {

/// The sides of a cell, as bits of a mask. Up faces the row above, which is drawn higher on the screen.
enum Side : int { Up = 1, Right = 2, Down = 4, Left = 8 };
using Openings = int;

inline constexpr Side kSides[] = {Up, Right, Down, Left};

/// The side that meets `side` in the neighbouring cell.
constexpr Side opposite(Side side) {
    return static_cast<Side>(side <= Right ? side << 2 : side >> 2);
}

/// Turns every opening a quarter turn clockwise, `quarters` times.
constexpr Openings turned(Openings openings, int quarters) {
    for (int turn = 0; turn < (quarters & 3); ++turn) openings = ((openings << 1) | (openings >> 3)) & 15;
    return openings;
}

enum class Shape { Elbow = 1, Straight = 2, Tee = 4, Source = 5, Sink = 6 };

/// What a cell holds. A crossing holds two straights that turn together, a double elbow two elbows.
enum class CellKind { Empty, Single, Crossing, DoubleElbow };

/// Colour ids: 0 is no colour, 1 to 3 the primaries, 4 to 6 the mixes of two of them.
inline constexpr int kNoColour = 0;
inline constexpr int kMixOf12 = 4;
inline constexpr int kMixOf23 = 5;
inline constexpr int kMixOf13 = 6;
/// Shown by a pipe that carries all three primaries. No sink wants it.
inline constexpr int kAllPrimaries = 8;

/// The colour shown by a pipe that carries these primaries, as bits 1 << id.
int shownColour(int primaries);

struct Piece {
    int cell = 0;
    Shape shape = Shape::Elbow;
    /// A source's colour, or the one a sink wants; 0 for any other piece.
    int colour = kNoColour;
    int start = 0;   ///< Quarter turns clockwise, 0 to 3.
    int answer = 0;  ///< Likewise.
    CellKind kind = CellKind::Single;

    bool turns() const { return shape != Shape::Source && shape != Shape::Sink; }
    Openings openings(int rotation) const;
};

/// The three texts of a level row.
struct LevelRow {
    int side = 0;
    std::string_view answers;
    std::string_view codes;
    std::string_view starts;
};

/// A square board of pipes, with its answer.
struct Level {
    int side = 0;
    std::vector<CellKind> cells;
    /// Row by row from the bottom; the two pieces of one cell follow each other.
    std::vector<Piece> pieces;
    /// For each cell, its pieces.
    std::vector<std::vector<int>> piecesOf;
    /// The pieces that turn, in the order of `pieces`. Hints and the tutorial go by it.
    std::vector<int> turnable;

    /// Fails with the reason when the row does not describe a playable board with a working answer.
    static Result<Level> parse(const LevelRow& row);

    int cellCount() const { return side * side; }
    int row(int cell) const { return cell / side; }
    int column(int cell) const { return cell % side; }
    /// The cell across `side`, or -1 past the edge.
    int neighbour(int cell, Side towards) const;
};

}  // namespace pipes
