/*
 * Checks a light puzzle in which blocks bounce, stop or pass on rays that must light the targets.
 * Level::parse turns text rows into levels, trace follows the light for a given list of block
 * cells, and Puzzle keeps the moving cells, the hints and the saved position for one level. Cells
 * count from 0 at the bottom left, row by row, and y grows upward. The expected points fit cells
 * 125 wide with gaps of 10, so column 1 runs from 135 to 260 and a board of three from 0 to 395.
 */
#include <gmock/gmock.h>

#include "games/raycast/rules/Puzzle.h"

namespace raycast {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A ray from the bottom of cell 0 runs right and up; a mirror on cell 1 sends it to the target left of cell 3.
/// The mirror starts on cell 4, which sends it off to the right.
constexpr LevelRow kMirror{"3^3", "1^1^1^1^1^1^1^1^1", "4^1", "null", "3^l", "0^d^ru", "1^1"};

// For rows the test takes to be good: a refusal fails the test and prints the parser's own reason.
Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

// Changes three columns together, for rows whose blocks and answer must agree before the rule
// under test is reached. The lone transfer on cell 6, for instance, has to stand in both.
LevelRow with(LevelRow row, std::string_view blocks, std::string_view fixed, std::string_view solution) {
    row.blocks = blocks;
    row.fixedBlocks = fixed;
    row.solution = solution;
    return row;
}

TEST(RaycastLevel, ABadRowIsRefusedWithItsReason) {
    // The field is a pointer to a member of LevelRow, so one lambda can spoil any column while the
    // others stay as in kMirror.
    const auto change = [](auto field, std::string_view text) {
        LevelRow row = kMirror;
        row.*field = text;
        return row;
    };
    // The texts are fragments of the expected reason. Some rows break a rule only against another
    // column: the answer 1^2 names a block of kind 2 while the board holds one of kind 1, hence 1
    // block of kind 1 for 0 answer cells.
    const std::pair<LevelRow, const char*> cases[] = {
        {change(&LevelRow::size, "3"), "is not columns^rows"},
        {change(&LevelRow::size, "0^3"), "0x3 is not 1 to 10 a side"},
        {change(&LevelRow::cells, "1^1^1"), "3 cells for a board of 9"},
        {change(&LevelRow::blocks, "4"), "not a cell and a kind"},
        {change(&LevelRow::blocks, "9^1"), "cell 9 is off the board"},
        {change(&LevelRow::blocks, "4^6"), "kind 6 is unknown"},
        {change(&LevelRow::blocks, "4^1|4^1"), "two blocks on cell 4"},
        {with(kMirror, "", "null", ""), "no block"},
        {change(&LevelRow::cells, "1^1^1^1^0^1^1^1^1"), "cell 4 is a hole"},
        {change(&LevelRow::fixedBlocks, "5"), "no block on the fixed cell 5"},
        {change(&LevelRow::fixedBlocks, "4"), "fixed block on cell 4 is not in its answer"},
        {change(&LevelRow::targets, "3^x"), "side \"x\" is unknown"},
        {change(&LevelRow::targets, "3"), "not a cell and a side"},
        {change(&LevelRow::targets, ""), "no target"},
        {change(&LevelRow::emitters, "0^d^up"), "unknown side or way"},
        {change(&LevelRow::emitters, "0^d"), "not a cell, a side and a way"},
        {change(&LevelRow::solution, "1^2"), "1 blocks of kind 1 for 0 answer cells"},
        {with(kMirror, "4^1|6^5", "null", "1^1|6^5"), "transfer block has no partner"},
        {change(&LevelRow::solution, "2^1"), "lights not every target"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(Level::parse(row).error(), HasSubstr(reason)) << reason;
}

TEST(RaycastTrace, AMirrorSendsTheRayOnFromTheMiddleOfTheFaceItMeets) {
    const Level level = levelOf(kMirror);
    // The list holds the cell of each block in the order of level.blocks, so {1} tries the answer
    // and {4} the starting position.
    const Trace answer = trace(level, {1});
    ASSERT_EQ(answer.segments.size(), 2u);
    EXPECT_EQ(answer.segments[0].start, (Point{62.5, -5}));
    // Going up at 45 degrees from (62.5, -5), the ray meets x = 135 at y = 67.5, but the segment
    // ends at 62.5, the middle of the face. From there, left and up, it passes x = 0 at y = 197.5,
    // the middle of the left side of cell 3, where the target is.
    EXPECT_EQ(answer.segments[0].end, (Point{135, 62.5}));
    EXPECT_EQ(answer.segments[1].direction, kLeftUp);
    EXPECT_EQ(answer.segments[1].end, (Point{-50, 247.5})) << "on the border, 50 left of the board";
    ASSERT_EQ(answer.halos.size(), 2u);
    EXPECT_EQ(answer.halos[1].face, kLeftFace);
    EXPECT_TRUE(answer.allLit());

    const Trace start = trace(level, {4});
    // The ray reaches y = 135 at x = 202.5 and is moved to the middle, 197.5. It then runs 247.5
    // right to the border at 395 + 50 = 445, and as far down, to -112.5.
    EXPECT_EQ(start.segments[0].end, (Point{197.5, 135})) << "the bottom face is tested first";
    EXPECT_EQ(start.segments[1].end, (Point{445, -112.5}));
    EXPECT_FALSE(start.allLit());
}

TEST(RaycastTrace, EachKindTreatsTheRayInItsOwnWay) {
    // The ray of kMirror meets a block on cell 1 at its left face.
    Level level = levelOf(kMirror);
    // The directions of all segments in order, the incoming ray first. A single entry means that
    // the ray ends at the block; Transparency both reflects the ray and lets it through.
    const std::pair<Kind, std::vector<Direction>> cases[] = {
        {Kind::Reflect, {kRightUp, kLeftUp}},
        {Kind::Black, {kRightUp}},
        {Kind::Transparency, {kRightUp, kLeftUp, kRightUp}},
        {Kind::Refraction, {kRightUp, kRight, kRightUp}},
        {Kind::Transfer, {kRightUp}},
    };
    for (const auto& [kind, directions] : cases) {
        // Replacing the blocks after parsing gets a lone transfer onto the board, which
        // Level::parse would refuse. Having no partner to leave by, it ends the ray.
        level.blocks = {{1, kind}};
        std::vector<Direction> traced;
        for (const RayLineParam& segment : trace(level, {1}).segments) traced.push_back(segment.direction);
        EXPECT_EQ(traced, directions) << static_cast<int>(kind);
    }
    level.blocks = {{1, Kind::Refraction}};
    const Trace crossed = trace(level, {1});
    // The piece inside the block reaches 2.5 past both faces, from 132.5 to 262.5, while the ray
    // goes on from the face itself, at 260.
    EXPECT_EQ(crossed.segments[1].start, (Point{132.5, 62.5}));
    EXPECT_EQ(crossed.segments[1].end, (Point{262.5, 62.5}));
    EXPECT_EQ(crossed.segments[2].start, (Point{260, 62.5})) << "out of the opposite face";
}

TEST(RaycastTrace, ATransferSendsTheRayOutOfItsPartnerOnTheSameWay) {
    // In at the left face of cell 1, out at the right face of cell 5.
    auto level = Level::parse({"3^3", "1^1^1^1^1^1^1^1^1", "1^5|5^5", "null", "5^r", "0^d^ru", "1^5|5^5"});
    ASSERT_TRUE(level) << level.error();
    const Trace traced = trace(*level, level->answer());
    // The four segments are the ray in, a stub from the left face of cell 1 to 2.5 past its middle
    // (197.5), a stub from 2.5 before the middle of cell 5 (332.5), and the ray out from the right
    // face at 395.
    ASSERT_EQ(traced.segments.size(), 4u);
    EXPECT_EQ(traced.segments[1].start, (Point{132.5, 62.5}));
    EXPECT_EQ(traced.segments[1].end, (Point{200, 62.5}));
    EXPECT_EQ(traced.segments[2].start, (Point{330, 197.5}));
    EXPECT_EQ(traced.segments[3].start, (Point{395, 197.5}));
    EXPECT_EQ(traced.segments[3].direction, kRightUp);
}

TEST(RaycastTrace, TwoRaysThatLeaveAFaceTheSameWayMakeOneContinuation) {
    // Both emitters lie on one line and reach the bottom face of the mirror on cell 4.
    auto level = Level::parse({"3^3", "1^1^1^1^1^1^1^1^1", "4^1", "null", "1^r", "0^d^ru|0^r^ru", "4^1"});
    ASSERT_TRUE(level) << level.error();
    const Trace traced = trace(*level, {4});
    // Two arriving rays and one shared ray going on; without the merging there would be a fourth
    // segment.
    ASSERT_EQ(traced.segments.size(), 3u);
    EXPECT_EQ(traced.segments[1].end, traced.segments[2].start);
}

TEST(RaycastPuzzle, ADropTakesAFreeCellOrSwapsButNeverAHoleOrAFixedBlock) {
    // Cell 7 is the hole, and block 2, the black one on cell 2, is fixed. Blocks are named by
    // their place in the list, not by their cell.
    const Level level = levelOf({"3^3", "1^1^1^1^1^1^1^0^1", "4^1|8^1|2^2", "2", "3^l", "0^d^ru", "1^1|5^1|2^2"});
    Puzzle puzzle(level);
    EXPECT_FALSE(puzzle.drop(0, 7)) << "a hole";
    EXPECT_FALSE(puzzle.drop(0, 2)) << "a fixed block";
    EXPECT_FALSE(puzzle.drop(2, 5)) << "a fixed block does not move";
    EXPECT_FALSE(puzzle.drop(0, 9));
    EXPECT_THAT(puzzle.cells(), ElementsAre(4, 8, 2));
    EXPECT_TRUE(puzzle.drop(0, 8));
    EXPECT_THAT(puzzle.cells(), ElementsAre(8, 4, 2));
    // This leaves the other mirror on cell 4 and not on its answer cell 5. The puzzle is solved
    // all the same, because the target is lit.
    EXPECT_TRUE(puzzle.drop(0, 1));
    EXPECT_TRUE(puzzle.solved());
}

TEST(RaycastPuzzle, AMirrorOneCellOffLeavesTheTargetDarkAndNoDropReachesOffTheBoard) {
    const Level level = levelOf(kMirror);
    for (const int cell : {0, 2, 4, 5, 6, 7, 8}) {
        Puzzle puzzle(level);
        puzzle.drop(0, cell);
        EXPECT_FALSE(puzzle.solved()) << "the mirror on cell " << cell;
    }
    Puzzle puzzle(level);
    // Pairs of block and cell: first the one real block onto cells outside 0 to 8, then block
    // numbers that do not exist onto a good cell.
    for (const auto& [block, cell] : {std::pair{0, -1}, {0, 9}, {0, 100}, {-1, 1}, {1, 1}, {2, 1}}) {
        EXPECT_FALSE(puzzle.drop(block, cell)) << block << " onto " << cell;
    }
    EXPECT_FALSE(puzzle.canLift(-1));
    EXPECT_FALSE(puzzle.canLift(1));
    EXPECT_EQ(puzzle.cellOf(0), 4);
    EXPECT_TRUE(puzzle.drop(0, 1));
    EXPECT_TRUE(puzzle.solved());
}

TEST(RaycastPuzzle, HintsSetTheOtherBlocksFirstAndTheBlackOnesLast) {
    // Two mirrors to set and a black block in the way, on cell 1 where a mirror goes.
    const Level level = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "1^2|6^1|4^1", "null", "3^l", "0^d^ru", "1^1|6^1|8^2"});
    Puzzle puzzle(level);
    // Block 1 already stands on its answer cell 6, so the first hint goes to block 2. It takes
    // cell 1 and the black block there moves to cell 4.
    const auto first = puzzle.takeHint();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->block, 2);
    EXPECT_EQ(first->cell, 1);
    EXPECT_EQ(first->pushed, 0) << "the black block goes to the mirror's old cell";
    EXPECT_FALSE(puzzle.canLift(2));
    // With a mirror on cell 1 the light already reaches the target, so this second hint follows
    // the answer cells and not the light.
    const auto second = puzzle.takeHint();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->block, 0);
    EXPECT_EQ(second->cell, 8);
    EXPECT_TRUE(puzzle.solved());
    EXPECT_EQ(puzzle.takeHint(), std::nullopt) << "nothing left to move";
    EXPECT_THAT(puzzle.hints(), ElementsAre(std::pair{2, 1}, std::pair{0, 8}));

    Puzzle replayed(level);
    // From cells 1, 6, 4 the first pair gives 4, 6, 1 and the last gives 8, 6, 1. Block 9 does not
    // exist, and block 1 is on cell 6 already, so neither of those pairs enters the list of hints.
    replayed.restoreHints({{2, 1}, {9, 1}, {1, 6}, {0, 8}});
    EXPECT_THAT(replayed.cells(), ElementsAre(8, 6, 1)) << "a pair out of range or onto its own kind is skipped";
    EXPECT_THAT(replayed.hints(), ElementsAre(std::pair{2, 1}, std::pair{0, 8}));
}

TEST(RaycastPuzzle, AHintedBlockPushedAwayBySwapIsSetAgainByTheNextHint) {
    const Level level = levelOf({"3^3", "1^1^1^1^1^1^1^0^1", "4^1|8^1|2^2", "2", "3^l", "0^d^ru", "1^1|5^1|2^2"});
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.takeHint());
    EXPECT_THAT(puzzle.cells(), ElementsAre(1, 8, 2));
    ASSERT_TRUE(puzzle.drop(1, 1)) << "a hinted block cannot be lifted, but a swap pushes it";
    EXPECT_THAT(puzzle.cells(), ElementsAre(8, 1, 2));
    // Cell 1 now holds the other mirror, which is of the same kind and serves the answer as well.
    // The pushed block therefore gets the remaining mirror cell, 5, and not its old one.
    const auto again = puzzle.takeHint();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->block, 0);
    EXPECT_EQ(again->cell, 5);
    EXPECT_TRUE(puzzle.solved());
}

TEST(RaycastPuzzle, APositionComesBackWholeOrNotAtAll) {
    const Level level = levelOf({"3^3", "1^1^1^1^1^1^1^0^1", "4^1|8^1|2^2", "2", "3^l", "0^d^ru", "1^1|5^1|2^2"});
    Puzzle puzzle(level);
    // Each block is saved as row^column: cell 4 is 1^1, cell 8 is 2^2 and cell 2 is 0^2.
    EXPECT_EQ(puzzle.savePosition(), "1^1^2^2^0^2");
    // A hole counts as off the board: 2^1 is row 2, column 1, which is cell 7. The last text puts
    // the blocks on 1, 5 and 2, the answer itself, and a solved position is not taken back either.
    const std::pair<const char*, const char*> damaged[] = {
        {"1^1^2^2^0", "5 numbers for 3 blocks"},     {"1^1^2^1^0^2", "block 1 is off the board"},
        {"1^1^3^0^0^2", "block 1 is off the board"}, {"1^1^1^1^0^2", "two blocks on cell 4"},
        {"1^1^2^2^1^2", "fixed block 2 has moved"},  {"0^1^1^2^0^2", "already solved"},
    };
    for (const auto& [text, reason] : damaged) {
        EXPECT_THAT(puzzle.restorePosition(text).error(), HasSubstr(reason)) << text;
        EXPECT_EQ(puzzle.savePosition(), "1^1^2^2^0^2") << "nothing half applied";
    }
    ASSERT_TRUE(puzzle.restorePosition("2^0^1^1^0^2"));
    EXPECT_THAT(puzzle.cells(), ElementsAre(6, 4, 2));
}

TEST(RaycastPuzzle, TheTutorialWantsEachBlockOnItsFirstFreeAnswerCell) {
    const Level level = levelOf({"3^3", "1^1^1^1^1^1^1^1^1", "6^1|4^1", "null", "3^l", "0^d^ru", "1^1|6^1"});
    Puzzle puzzle(level);
    // Block 0 starts on cell 6, an answer cell for its kind, yet it is sent to 1, the first one
    // free. Once it is there, cell 6 is left for block 1.
    EXPECT_EQ(puzzle.tutorialCell(0), 1);
    EXPECT_TRUE(puzzle.drop(0, 1));
    EXPECT_EQ(puzzle.tutorialCell(1), 6);
    EXPECT_EQ(puzzle.tutorialCell(2), std::nullopt);
}

}  // namespace
}  // namespace raycast
