#include <gmock/gmock.h>

#include "games/fill/rules/Puzzle.h"

namespace fill {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cells count from the bottom left, row by row.
/// Three by three, snaking up from the bottom left.
constexpr LevelRow kSnake{"3^3", "1^1^1^1^1^1^1^1^1", "0^1^2^5^4^3^6^7^8", "", ""};
/// Three by three with holes in the left corners and a bridge in the middle, crossed left to right, then downwards.
constexpr LevelRow kBridge{"3^3", "0^1^1^1^1^1^0^1^1", "3^4^5^8^7^4^1^2", "4", ""};
/// Four by three with a hole at the bottom right: from 1 the stroke steps onto the jump cell 2 and goes on out of
/// its partner 10, onto 11.
constexpr LevelRow kJump{"4^3", "1^1^1^0^1^1^1^1^1^1^1^1", "0^1^2^10^11^7^6^5^4^8^9", "", "2^10"};

Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

void touchAll(Puzzle& puzzle, std::initializer_list<int> cells) {
    for (const int cell : cells) puzzle.touch(cell);
}

TEST(FillLevel, ABadRowIsRefusedWithItsReason) {
    const auto with = [](LevelRow row, auto change) {
        change(row);
        return row;
    };
    const std::pair<LevelRow, const char*> rows[] = {
        {with(kSnake, [](LevelRow& r) { r.size = "3"; }), "not columns^rows"},
        {with(kSnake, [](LevelRow& r) { r.size = "9^3"; }), "9x3 is not 2 to 8 a side"},
        {with(kSnake, [](LevelRow& r) { r.cells = "1^1^1"; }), "3 cells for a grid of 9"},
        {with(kSnake, [](LevelRow& r) { r.cells = "1^1^1^1^a^1^1^1^1"; }), "not a number"},
        {with(kSnake, [](LevelRow& r) { r.solution = "0^1^2^5^4^3^6^7^9"; }), "off the grid"},
        {with(kSnake, [](LevelRow& r) { r.solution = "0^1^2^5^4^3^6^8"; }), "cannot go on to 8"},
        {with(kSnake, [](LevelRow& r) { r.solution = "0^1^2^5^4^3^6^7"; }), "does not fill"},
        {with(kSnake, [](LevelRow& r) { r.solution = ""; }), "empty"},
        {with(kSnake, [](LevelRow& r) { r.bridges = "1"; }), "closed side"},
        {with(kSnake, [](LevelRow& r) { r.bridges = "10"; }), "off the grid"},
        {with(kSnake, [](LevelRow& r) { r.bridges = "9"; }), "off the grid"},
        {with(kSnake, [](LevelRow& r) { r.bridges = "-1"; }), "off the grid"},
        {with(kBridge, [](LevelRow& r) { r.solution = "4^3^5"; }), "no plain cell"},
        {with(kJump, [](LevelRow& r) { r.jumps = "2^10|5^6|8^9"; }), "jump id 2"},
        {with(kJump, [](LevelRow& r) { r.jumps = "2^3"; }), "not a plain cell"},
        {with(kJump, [](LevelRow& r) { r.solution = "0^1^2^11^7^6^5^4^8^9"; }), "without its partner"},
    };
    for (const auto& [row, reason] : rows) {
        const auto level = Level::parse(row);
        ASSERT_FALSE(level) << reason;
        EXPECT_THAT(level.error(), HasSubstr(reason));
    }
    // Bridge entries of 101 and up, and jump groups that are not two cells, stand for nothing.
    EXPECT_TRUE(Level::parse(with(kSnake, [](LevelRow& r) { r.bridges = "101^250"; })));
    EXPECT_TRUE(Level::parse(with(kJump, [](LevelRow& r) { r.jumps = "2^10|5"; })));
}

TEST(FillPuzzle, TouchesExtendTheStrokeAndAnEarlierCellCutsItBack) {
    const Level level = levelOf(kSnake);
    Puzzle puzzle(level);
    touchAll(puzzle, {1, 2, 5});
    EXPECT_THAT(puzzle.stroke(), ElementsAre(0, 1, 2, 5));
    for (const int nothing : {5, 3, 7}) EXPECT_EQ(puzzle.touch(nothing), Step::Nothing) << nothing;
    EXPECT_EQ(puzzle.touch(2), Step::CutBack);
    EXPECT_THAT(puzzle.stroke(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(puzzle.isVisited(5));
    puzzle.touch(0);
    EXPECT_THAT(puzzle.stroke(), ElementsAre(0));
    EXPECT_FALSE(puzzle.isVisited(1));
}

TEST(FillPuzzle, ABridgeTakesTwoPassesAndAnyFreeSideIsAWayOut) {
    const Level level = levelOf(kBridge);
    Puzzle puzzle(level);
    // In from the left, out upwards.
    touchAll(puzzle, {4, 7});
    EXPECT_THAT(puzzle.stroke(), ElementsAre(3, 4, 7));
    EXPECT_TRUE(puzzle.isSideUsed(4, Direction::Left));
    EXPECT_TRUE(puzzle.isSideUsed(4, Direction::Up));
    // Back onto the bridge from the cell it led to: that cell goes and the side is free again.
    puzzle.touch(4);
    EXPECT_THAT(puzzle.stroke(), ElementsAre(3, 4));
    EXPECT_FALSE(puzzle.isSideUsed(4, Direction::Up));
    puzzle.touch(3);
    EXPECT_THAT(puzzle.stroke(), ElementsAre(3));
    EXPECT_FALSE(puzzle.isVisited(4));

    touchAll(puzzle, {4, 5, 8, 7, 4});
    EXPECT_THAT(puzzle.stroke(), ElementsAre(3, 4, 5, 8, 7, 4)) << "a bridge is listed once a pass";
    touchAll(puzzle, {1});
    EXPECT_FALSE(puzzle.solved()) << "every dot visited but 2, and the bridge's sides all used";
    puzzle.touch(2);
    EXPECT_TRUE(puzzle.solved());
    // Cutting back past the second pass leaves the bridge with one; past both, with none.
    puzzle.touch(7);
    EXPECT_TRUE(puzzle.isVisited(4));
    EXPECT_FALSE(puzzle.isSideUsed(4, Direction::Up));
    puzzle.touch(3);
    EXPECT_FALSE(puzzle.isVisited(4));
}

TEST(FillPuzzle, EveryDotButNotBothPassesOfTheBridgeIsNotSolved) {
    // Three by three with the bridge in the middle and a hole at the bottom left. From the top right, one pass of the
    // bridge can visit every other cell; the answer passes it twice.
    const Level level = levelOf({"3^3", "0^1^1^1^1^1^1^1^1", "8^7^4^1^2^5^4^3^6", "4", ""});
    Puzzle once(level);
    touchAll(once, {7, 6, 3, 4, 5, 2, 1});
    ASSERT_THAT(once.stroke(), ElementsAre(8, 7, 6, 3, 4, 5, 2, 1));
    for (const int cell : {1, 2, 3, 5, 6, 7, 8}) ASSERT_TRUE(once.isVisited(cell)) << cell;
    EXPECT_FALSE(once.solved()) << "the bridge is crossed one way only";

    Puzzle shortOfOne(level);
    touchAll(shortOfOne, {7, 4, 1, 2, 5, 4, 3});
    EXPECT_FALSE(shortOfOne.solved()) << "cell 6 is left";
    shortOfOne.touch(6);
    EXPECT_TRUE(shortOfOne.solved());

    for (const int off : {-1, 9, 100}) EXPECT_EQ(shortOfOne.touch(off), Step::Nothing) << off;
    EXPECT_EQ(shortOfOne.touch(0), Step::Nothing) << "a hole";
    EXPECT_EQ(std::ssize(shortOfOne.stroke()), 9);
}

TEST(FillPuzzle, AJumpGoesOnBeyondThePartnerAndIsCutBackWhole) {
    const Level level = levelOf(kJump);
    Puzzle puzzle(level);
    touchAll(puzzle, {1, 2});
    EXPECT_THAT(puzzle.stroke(), ElementsAre(0, 1, 11));
    EXPECT_TRUE(puzzle.isVisited(2));
    EXPECT_TRUE(puzzle.isVisited(10));
    ASSERT_EQ(puzzle.segments().size(), 3u);
    EXPECT_EQ(puzzle.segments()[1].to, 2);
    EXPECT_EQ(puzzle.segments()[2].from, 10);
    EXPECT_EQ(puzzle.touch(10), Step::Nothing) << "a visited jump cell takes no touch";
    puzzle.touch(1);
    EXPECT_THAT(puzzle.stroke(), ElementsAre(0, 1));
    EXPECT_FALSE(puzzle.isVisited(2));
    EXPECT_FALSE(puzzle.isVisited(10));
    EXPECT_FALSE(puzzle.isVisited(11));
}

TEST(FillPuzzle, AJumpWithNowhereToLandDoesNothing) {
    // From 6 the jump cell 2 lies below; its partner 10's cell below is 6 itself, already on the stroke.
    const Level level = levelOf(kJump);
    Puzzle puzzle(level);
    EXPECT_EQ(puzzle.touch(2), Step::Nothing) << "not next to the head";
    touchAll(puzzle, {4, 5, 6});
    EXPECT_EQ(puzzle.touch(2), Step::Nothing) << "the cell beyond the partner is on the stroke";
    EXPECT_FALSE(puzzle.isVisited(2));
    // From 9 the jump cell 10 lies to the right; beyond its partner 2 lies the hole 3.
    Puzzle other(level);
    touchAll(other, {4, 8, 9});
    EXPECT_EQ(other.touch(10), Step::Nothing) << "the cell beyond the partner is a hole";
}

TEST(FillPuzzle, AStrokeResumesAcrossAJump) {
    const Level level = levelOf(kJump);
    Puzzle puzzle(level);
    touchAll(puzzle, {1, 2, 7, 6});
    EXPECT_EQ(puzzle.savePosition(), "0^1^2^10^11^7^6");
    Puzzle resumed(level);
    ASSERT_TRUE(resumed.restorePosition(puzzle.savePosition()));
    EXPECT_EQ(resumed.stroke(), puzzle.stroke());
    EXPECT_TRUE(resumed.isVisited(10));
}

TEST(FillPuzzle, ADamagedStrokeIsRefusedWhole) {
    const Level level = levelOf(kJump);
    for (const char* damaged :
         {"1^0", "0^2", "0^1^2^11", "0^1^2^10", "0^1^2^10^11^7^6^5^4^8^9", "0^1^x", "0^1^1", "0^1^12"}) {
        Puzzle puzzle(level);
        puzzle.touch(4);
        EXPECT_FALSE(puzzle.restorePosition(damaged)) << damaged;
        EXPECT_THAT(puzzle.stroke(), ElementsAre(0, 4)) << "nothing changes: " << damaged;
    }
}

TEST(FillPuzzle, TheAnswerFillsFromAnyStroke) {
    const Level level = levelOf(kBridge);
    Puzzle puzzle(level);
    touchAll(puzzle, {4, 7, 8});
    puzzle.showAnswer();
    EXPECT_TRUE(puzzle.solved());
}

TEST(FillLesson, OnlyTheNextCellOfThePathIsTaken) {
    const Level level = levelOf(kJump);
    LessonPath path(level.solution);
    EXPECT_TRUE(path.allows(0, 1));
    EXPECT_FALSE(path.allows(0, 4));
    EXPECT_TRUE(path.allows(1, 2));
    // After the jump the head is 11, and the path goes on from there.
    EXPECT_FALSE(path.allows(11, 10));
    EXPECT_TRUE(path.allows(11, 7));
    EXPECT_THAT(path.ahead(7), ElementsAre(7, 6, 5, 4, 8, 9));
}

}  // namespace
}  // namespace fill
