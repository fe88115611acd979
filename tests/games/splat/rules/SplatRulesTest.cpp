/*
 * Checks the rules without a screen, on a 4 by 4 ring whose cells are numbered row by row from the
 * bottom left. Text rows are parsed into a level, a puzzle is built on the level and rolled, and
 * the searches start from wherever that puzzle's ball stands. The ring is small enough for its
 * paths and unpainted counts to be worked out by hand.
 */
#include <gmock/gmock.h>

#include "games/splat/rules/Puzzle.h"
#include "games/splat/rules/Search.h"

namespace splat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A ring around a block of walls:
///
///     row 3:  . . . .
///     row 2:  . # # .
///     row 1:  . # # .
///     row 0:  s . . .
constexpr char kRing[] = "1^1^1^1^1^0^0^1^1^0^0^1^1^1^1^1";

// The solution is a list of stops, beginning with the start. The default goes round the ring once;
// other texts can be given to try another answer.
Level ring(std::string_view solution = "0^12^15^3^0") {
    auto level = Level::parse({"4^4", kRing, "0", solution});
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(SplatLevel, ABadRowIsRefusedWithItsReason) {
    // The stops are checked as a walk on the ring. Cells 0 and 15 share neither row nor column, so
    // no roll joins them; a roll up from 0 passes 8 and ends on 12; and 0, 12, 15 leave 1, 2, 3, 7
    // and 11 unpainted. Cell 16 is the first number past a board of 16.
    const std::pair<LevelRow, const char*> cases[] = {
        {{"4", kRing, "0", "0^12"}, "not columns^rows"},
        {{"26^4", kRing, "0", "0^12"}, "26x4 is not 1 to 25 a side"},
        {{"4^4", "1^1^1", "0", "0^12"}, "3 cells for a board of 16"},
        {{"4^4", kRing, "", "0^12"}, "start"},
        {{"4^4", kRing, "5", "5^12"}, "on a wall"},
        {{"4^4", kRing, "16", "16"}, "off the board"},
        {{"4^4", kRing, "0", "3^15"}, "does not begin at the start"},
        {{"4^4", kRing, "0", "0^15"}, "not in line"},
        {{"4^4", kRing, "0", "0^8^11"}, "does not stop on cell 8"},
        {{"4^4", kRing, "0", "0^12^15"}, "leaves 5 cells unpainted"},
        {{"4^4", "3^1^1^1^1^0^0^1^1^0^0^1^1^1^1^1", "0", "0"}, "not 0 to 2"},
    };
    for (const auto& [row, reason] : cases) {
        const auto level = Level::parse(row);
        // Stops the test if the row is accepted, because the error may be read only when there is
        // no level.
        ASSERT_FALSE(level) << reason;
        EXPECT_THAT(level.error(), HasSubstr(reason));
    }
}

TEST(SplatLevel, TheAnswerIsReadAsRolls) {
    // From 0 to 12 is up a column, 12 to 15 right along a row, 15 to 3 down and 3 to 0 left.
    EXPECT_THAT(ring().answer, ElementsAre(Direction::Up, Direction::Right, Direction::Down, Direction::Left));
}

TEST(SplatPuzzle, ABallRollsToTheWallAndPaintsWhatItEnters) {
    const Level level = ring();
    Puzzle puzzle(level);
    EXPECT_TRUE(puzzle.isPainted(0)) << "the start is painted";
    // Of 16 cells 4 are walls, which leaves 12 to paint, and the start is already done.
    EXPECT_EQ(puzzle.unpainted(), 11);

    EXPECT_TRUE(puzzle.roll(Direction::Left).path.empty()) << "the edge of the board is a wall";
    EXPECT_TRUE(puzzle.roll(Direction::Down).path.empty());
    EXPECT_EQ(puzzle.ball(), 0);
    EXPECT_EQ(puzzle.unpainted(), 11);

    // The path leaves out the cell where the ball stood and ends with the one where it stops.
    EXPECT_THAT(puzzle.roll(Direction::Right).path, ElementsAre(1, 2, 3));
    EXPECT_THAT(puzzle.roll(Direction::Left).path, ElementsAre(2, 1, 0)) << "painted cells are crossed again";
    // The roll right painted 1, 2 and 3, taking 11 to 8; the roll back painted nothing new.
    EXPECT_EQ(puzzle.unpainted(), 8);
    EXPECT_TRUE(puzzle.roll(Direction::Right).path.size() == 3 && puzzle.ball() == 3);
    EXPECT_THAT(puzzle.roll(Direction::Up).path, ElementsAre(7, 11, 15));
    EXPECT_FALSE(puzzle.solved());

    // The ball stands on 15 by now, and the answer is valid only from the start.
    puzzle.restart();
    EXPECT_EQ(puzzle.ball(), 0);
    EXPECT_EQ(puzzle.unpainted(), 11);
    // The loop ends when answerRoll has no roll for the number, one past the last.
    for (int roll = 0; const auto way = puzzle.answerRoll(roll); ++roll) puzzle.roll(*way);
    EXPECT_TRUE(puzzle.solved());
}

TEST(SplatPuzzle, TheAnswerShortOfItsLastRollLeavesCellsUnpainted) {
    const Level level = ring();
    Puzzle puzzle(level);
    for (int roll = 0; roll < 3; ++roll) puzzle.roll(*puzzle.answerRoll(roll));
    // After up, right and down the ball is on 3, and cells 1 and 2 wait for the last roll left.
    EXPECT_EQ(puzzle.unpainted(), 2);
    EXPECT_FALSE(puzzle.solved());
    for (const int roll : {-1, 4, 5}) EXPECT_FALSE(puzzle.answerRoll(roll)) << roll;
    for (const int step : {-1, 4}) EXPECT_FALSE(Puzzle::lessonSwipe(step)) << step;
    puzzle.roll(*puzzle.answerRoll(3));
    EXPECT_TRUE(puzzle.solved());
}

TEST(SplatPuzzle, TheLessonAsksForUpRightDownAndLeft) {
    std::vector<Direction> swipes;
    for (int step = 0; const auto swipe = Puzzle::lessonSwipe(step); ++step) swipes.push_back(*swipe);
    EXPECT_THAT(swipes, ElementsAre(Direction::Up, Direction::Right, Direction::Down, Direction::Left));
}

TEST(SplatSearch, FindsTheFewestRollsFromWhereTheBallStands) {
    const Level level = ring();
    Puzzle puzzle(level);
    EXPECT_THAT(*fewestRolls(puzzle, 1000),
                ElementsAre(Direction::Up, Direction::Right, Direction::Down, Direction::Left));
    // This paints the bottom row and leaves the ball on 3, so the search has to count from there
    // and not from the start.
    puzzle.roll(Direction::Right);
    const auto rolls = fewestRolls(puzzle, 1000);
    ASSERT_TRUE(rolls);
    EXPECT_EQ(rolls->size(), 3u) << "up, left and down are left";
    EXPECT_FALSE(fewestRolls(puzzle, 2)) << "the search gives up";

    // The length of this answer is not checked, since it need not be the shortest; it has to solve
    // the puzzle from cell 3.
    const auto some = someRolls(puzzle, 2, 10);
    ASSERT_TRUE(some);
    for (const Direction way : *some) puzzle.roll(way);
    EXPECT_TRUE(puzzle.solved());
}

}  // namespace
}  // namespace splat
