#pragma once

#include <gmock/gmock.h>

#include "games/bridge/rules/Puzzle.h"

namespace bridge {

/// Four corners of a 5 by 5 board: 1 and 2 along the bottom, 1 and 2 along the top. The left column's line is not
/// in the answer.
inline constexpr LevelRow kSquare{5, "0^1|2^2|20^1|22^2", "0^2|2^22|22^20", "1^1^1"};
/// An island on cell 2 with its up neighbour on 12, and a line across the top row, from 20 to 24, that spans their
/// column beyond the neighbour.
inline constexpr LevelRow kBeyond{5, "2^1|12^2|14^2|20^1|24^2", "2^12|12^14|14^24|20^24", "1^1^1^1"};
/// A line up the middle column from 2 to 22 that crosses the line from 10 to 14; neither of them is a double.
inline constexpr LevelRow kCrossing{5, "0^2|2^1|10^2|14^2|22^1|24^2", "0^2|0^10|10^14|14^24|24^22", "1^1^1^1^1"};

inline Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// The line between the islands on two cells.
inline int lineOf(const Level& level, int cellA, int cellB) {
    return level.lineBetween(level.islandAt(cellA), level.islandAt(cellB)).value();
}

}  // namespace bridge
