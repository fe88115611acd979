#pragma once

#include <gmock/gmock.h>

#include "games/connect/rules/Puzzle.h"

namespace flow::test {

//  20 21 22 23 24      A B C D E
//  15 16 17 18 19      . . . . .
//  10 11 12 13 14      . . . . .
//   5  6  7  8  9      . . . . .
//   0  1  2  3  4      A B C D E
inline constexpr std::string_view kColumnDots = "0^20|1^21|2^22|3^23|4^24";
inline constexpr std::string_view kColumns = "0^5^10^15^20|1^6^11^16^21|2^7^12^17^22|3^8^13^18^23|4^9^14^19^24";
inline constexpr LevelRow kSquare{BoardKind::Square, "5", kColumnDots, kColumns};

//  A . . . .     Two pairs only, which leaves room to swipe.
//  . . . . .
//  . . . . .
//  . . . . B
//  A . . . B
inline constexpr LevelRow kOpen{BoardKind::Square, "5", "0^20|4^9",
                                "0^1^2^3^8^7^6^5^10^11^12^13^14^19^24^23^18^17^22^21^16^15^20|4^9"};

//  D B C E E
//  D . . . .     A crosses B and C on the bridges 11 and 12, whose horizontal halves are 25 and 26.
//  A + + . A
//  F . . . .
//  F B C G G
inline constexpr LevelRow kBridges{BoardKind::Bridge, "5", "10^14|1^21|2^22|15^20|23^24|0^5|3^4",
                                   "10^11^12^13^14|1^6^11^16^21|2^7^12^17^22|15^20|23^18^19^24|0^5|3^8^9^4", "11^12"};

//  B . . . B     A goes left from 11, through the warp and on to 18. Warp cell 0 lies beside 10, and 1 beside 14.
//  . . C A .
//  . A . . .
//  C . . . .
//  . . . . .
inline constexpr LevelRow kWarps{BoardKind::Warps, "5", "11^18|20^24|5^17",
                                 "11^10^14^19^18|20^15^16^21^22^23^24|5^0^1^6^7^2^3^4^9^8^13^12^17", "10^14"};

/// Five columns and three rows: the top row holds the tags 10, 12 and 14 as the nodes 10, 11 and 12.
inline constexpr LevelRow kHexagons{BoardKind::Hexagon, "5^3", "0^10|1^12|2^14", "0^5^10|1^6^12|2^7^8^3^4^9^14"};

/// Three faces of two by two. The first path runs over all of them.
inline constexpr LevelRow kCube{BoardKind::Cube, "2", "2^3|0^7|10^11", "2^8^9^6^3|0^1^4^5^7|10^11"};

/// Parses a row that is known to be good.
inline Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

/// Touches down on the first node and moves over the others, without lifting.
inline Tone drag(Puzzle& puzzle, const Path& nodes) {
    const Tone tone = puzzle.touchDown({nodes.front()});
    for (const NodeId node : nodes) puzzle.moveTo({node});
    return tone;
}

inline void move(Puzzle& puzzle, const Path& nodes) {
    for (const NodeId node : nodes) puzzle.moveTo({node});
}

/// A whole stroke; returns the tone of its end.
inline Tone draw(Puzzle& puzzle, const Path& nodes) {
    drag(puzzle, nodes);
    return puzzle.lift();
}

}  // namespace flow::test
