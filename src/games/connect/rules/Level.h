#pragma once

#include <string_view>
#include <vector>

#include "games/connect/rules/Board.h"
#include "games/connect/rules/Paths.h"

namespace flow {

/// The columns of a level row, as any of the five tables holds them.
struct LevelRow {
    BoardKind kind = BoardKind::Square;
    std::string_view size;  ///< One number, or columns^rows for hexagons.
    std::string_view dots;
    std::string_view answer;
    std::string_view extras = {};  ///< The bridges or the warps.
};

/// A board, its dots and a way to solve it.
struct Level {
    Board board;
    std::vector<Pair> pairs;   ///< By colour.
    std::vector<Path> answer;  ///< In the order in which hints and lessons show them.

    /// Fails with the reason when the row does not describe a board that its answer solves.
    static Result<Level> parse(const LevelRow& row);

    /// The position before the first stroke.
    Paths blank() const { return {board.nodeCount(), pairs}; }
};

}  // namespace flow
