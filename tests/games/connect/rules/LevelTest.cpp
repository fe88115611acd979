/*
 * Turns text rows into levels and boards and checks what comes out. Good rows go through levelOf,
 * while bad ones go straight to Level::parse, whose error text has to contain the expected reason.
 * The board tests pass by the parser and build hexagon, cube and warp boards directly, to look at
 * their node numbers and neighbours.
 */
#include "games/connect/rules/Boards.h"

namespace flow::test {
namespace {

using enum BoardKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(ConnectLevel, EmptyPiecesOfARowAreDropped) {
    // The empty pieces before, between and after the pairs use up no colour number, so the pair
    // 1^8 is colour 1 and not 3.
    const Level level = levelOf({Square, "3", "|0^6||1^^8|", "0^3^6||1^2^5^4^7^8"});
    EXPECT_EQ(level.blank().colourAt(8), 1);
    EXPECT_THAT(level.answer, ElementsAre(Path{0, 3, 6}, Path{1, 2, 5, 4, 7, 8}));
}

// Joins consecutive numbers into pairs that share no dot: a count of 2 gives 0^1|2^3|. Twenty
// pairs end at 39, which still fits the 64 cells of an eight by eight square, so no dot is off
// that board.
std::string pairsInARow(int count) {
    std::string text;
    for (int pair = 0; pair < count; ++pair) text += fmt::format("{}^{}|", 2 * pair, 2 * pair + 1);
    return text;
}

TEST(ConnectLevel, ABadRowIsRefusedWithItsReason) {
    const std::string nineteen = pairsInARow(19);
    const std::string twenty = pairsInARow(20);
    const std::pair<LevelRow, const char*> cases[] = {
        {{Square, "1", "0^1", "0^1"}, "size 1"},
        {{Square, "100000", "0^1", "0^1"}, "size 100000"},
        {{Square, "2", "0^x", "0^1"}, "not a number"},
        {{Square, "2", "", ""}, "0 pairs"},
        {{Square, "8", twenty, twenty}, "20 pairs"},
        {{Square, "2", "0^1^2", "0^1"}, "not a pair"},
        {{Square, "2", "0^4", "0^1"}, "dot 4 is off the board"},
        {{Square, "2", "0^1|1^2", "0^1"}, "listed twice"},
        {{Square, "2", "0^1", "0^1"}, "does not solve"},
        {{Square, "2", "0^1", "0^3^2^1"}, "not to a neighbour"},
        {{Square, "2", "0^1", "0^2^-3^1"}, "cell -3 is off the board"},
        {{Bridge, "3", "0^1", "0^1", "3"}, "on the border"},
        {{Bridge, "3", "0^1", "0^1", "9"}, "bridge 9 is off the board"},
        {{Bridge, "3", "0^1", "0^1", "4^4"}, "listed twice"},
        {{Bridge, "3", "0^4", "0^1^4", "4"}, "on a bridge"},
        {{Bridge, "3", "3^1", "3^4^5^8^7^4^1", "4"}, "crosses its own path"},
        {{Hexagon, "5", "0^1", "0^1"}, "1 numbers"},
        {{Hexagon, "5^0", "0^1", "0^1"}, "size 0"},
        {{Hexagon, "5^3", "0^11", "0^11"}, "dot 11 is off the board"},
        {{Hexagon, "8^8", nineteen, nineteen}, "19 pairs"},
        {{Cube, "2", "0^12", "0^12"}, "dot 12 is off the board"},
        {{Warps, "2", "0^1", "0^2^3^1", "0"}, "size 2"},
        {{Warps, "3", "0^1", "0^1", "9"}, "warp 9 is off the board"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(Level::parse(row).error(), HasSubstr(reason));
}

TEST(ConnectBoard, AnOddWidthOfHexagonsLeavesGapsInTheTopRow) {
    const Board board = *Board::hexagon(5, 4);
    // The top row has the tags 15 to 19, of which 16 and 18 are gaps. That leaves 18 nodes, and
    // tag 19 becomes node 17.
    EXPECT_EQ(board.nodeCount(), 18);
    EXPECT_EQ(board.getItemByTag(19), 17);
    EXPECT_THAT(board.cell(7).neighbours, ElementsAre(12, 2, 6, 1, 8, 3));
    // Tag 16, straight above 11, is a gap, so only five neighbours remain; the 16 in this list is
    // the node of tag 17.
    EXPECT_THAT(board.cell(11).neighbours, ElementsAre(6, 15, 10, 16, 12));
}

TEST(ConnectBoard, TheCubesFacesMeetAlongThreeEdges) {
    using enum Flow3dDir;
    const Board board = *Board::cube(3);
    EXPECT_TRUE(board.linked(board.at(2, 0, Left), board.at(0, 0, Up)));
    EXPECT_TRUE(board.linked(board.at(1, 2, Left), board.at(1, 0, Right)));
    EXPECT_TRUE(board.linked(board.at(2, 1, Right), board.at(1, 2, Up)));
    EXPECT_EQ(board.cell(board.at(2, 0, Up)).neighbours.size(), 2u);
}

TEST(ConnectBoard, ACornerOpensItsRowAndColumnAndAnInnerCellNothing) {
    const Board board = *Board::withWarps(5, std::vector{0, 12});
    EXPECT_EQ(board.warpCells().size(), 2u);
    // Besides 1 and 5, the corner gets the far end of its row, 4, and of its column, 20.
    EXPECT_THAT(board.cell(0).neighbours, UnorderedElementsAre(1, 5, 4, 20));
}

}  // namespace
}  // namespace flow::test
