/*
 * Plays small 3 by 3 levels through Puzzle and checks how the stroke moves, what it refuses and
 * what it can take back. A row of text goes through Level::parse, and the Puzzle built on that
 * Level is driven by start and connect calls. The same few levels return in the tests of undo, the
 * hint, saved positions and the search, so a change to one of these rows reaches several tests.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "games/unicursal/rules/Puzzle.h"

namespace {

using namespace unicursal;
using testing::HasSubstr;

// 3 by 3 grids, counted from the bottom left: 0 1 2 along the bottom, 6 7 8 along the top.

/// A double line: there and back again.
constexpr LevelRow kDouble{"3^3", "0^1", "0^1", "0^0", "1", "0^1^0"};
/// A one-way line from 0 to 1, then a plain one on to 2.
constexpr LevelRow kOneWay{"3^3", "0^1^2", "0^1|1^2", "0^0^0", "2^0", "0^1^2"};
/// Portals in 1 and 7: the stroke that reaches 1 goes on from 7.
constexpr LevelRow kPortals{"3^3", "0^1^7^8", "0^1|7^8", "0^1^1^0", "0^0", "0^1^8"};
/// A switch in 1 with two reversible lines from 2 and from 4 towards it: reaching it turns the first.
constexpr LevelRow kSwitch{"3^3", "0^1^2^4", "0^1|2^1|4^1", "0^2^0^0", "0^3^3", "0^1^2"};
/// Four plain lines round the middle of the bottom two rows.
constexpr LevelRow kRing{"3^3", "0^1^4^3", "0^1|1^4|4^3|3^0", "0^0^0^0", "0^0^0^0", "0^1^4^3^0"};

Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

// The reason is looked up as a part of the error, so the rest of the wording may change without
// breaking the test.
TEST(UnicursalLevel, RefusesARowThatCannotBeDrawnWithItsReason) {
    const struct {
        LevelRow row;
        const char* reason;
    } cases[] = {
        {{"3", "0^1", "0^1", "0^0", "0", "0^1"}, "size has 1"},
        {{"1^3", "0^1", "0^1", "0^0", "0", "0^1"}, "out of range"},
        {{"3^3", "0^9", "0^9", "0^0", "0", "0^9"}, "off the grid"},
        {{"3^3", "0^0", "0^0", "0^0", "0", "0^0"}, "share"},
        {{"3^3", "0^1", "0^1", "0", "0", "0^1"}, "1 point kinds for 2 points"},
        {{"3^3", "0^1", "0^1", "0^5", "0", "0^1"}, "point kind 5"},
        {{"3^3", "0^1", "0^1", "0^1", "0", "0^1"}, "1 portals"},
        {{"3^3", "0^1", "0^4", "0^0", "0", "0^1"}, "ends at no point"},
        {{"3^3", "0^2", "0^2", "0^0", "0", "0^2"}, "not neighbours"},
        {{"3^3", "0^1", "0^1|1^0", "0^0", "0^0", "0^1"}, "twice"},
        {{"3^3", "0^1^2", "0^1|1^2", "0^0^0", "0", "0^1"}, "1 line kinds for 2 lines"},
        {{"3^3", "0^1^5", "0^1", "0^0^0", "0", "0^1"}, "cell 5 has no line"},
        {{"3^3", "0^1", "0^1", "0^0", "0", "0^3"}, "cell 3"},
        {{"3^3", "0^1", "0^1", "0^0", "0", ""}, "no answer"},
        {{"3^3", "0^1", "0^1^1", "0^0", "0", "0^1"}, "3 ends"},
    };
    for (const auto& each : cases) {
        const auto level = Level::parse(each.row);
        ASSERT_FALSE(level) << each.reason;
        EXPECT_THAT(level.error(), HasSubstr(each.reason));
    }
}

TEST(UnicursalPuzzle, EveryLineKindTakesTheStrokeOnlyAsItAsks) {
    const Level twice = levelOf(kDouble);
    Puzzle there(twice);
    ASSERT_TRUE(there.start(0));
    ASSERT_TRUE(there.connect(1));
    EXPECT_FALSE(there.solved()) << "a double line wants a second pass";
    // The first pass ended on 1, so the second runs back from 1 to 0 and uses up the line.
    ASSERT_TRUE(there.connect(0));
    EXPECT_TRUE(there.solved());
    EXPECT_FALSE(there.connect(1)) << "no pass is left";

    const Level oneWay = levelOf(kOneWay);
    Puzzle back(oneWay);
    ASSERT_TRUE(back.start(1));
    // A refused connect leaves the stroke where it was: after two refusals it still stands on 1,
    // and the line to 2 can be drawn.
    EXPECT_FALSE(back.connect(0)) << "against the arrow";
    EXPECT_FALSE(back.connect(1)) << "no line to itself";
    EXPECT_TRUE(back.connect(2));

    const Level portals = levelOf(kPortals);
    Puzzle jump(portals);
    jump.start(0);
    // The stroke draws the line from 0 to 1 and jumps to 7 in one step, so the next connect sets
    // out from 7 and uses the line to 8.
    const auto through = jump.connect(1);
    ASSERT_TRUE(through);
    EXPECT_EQ(through->portalExit, 7);
    EXPECT_EQ(jump.stroke().current, 7);
    EXPECT_TRUE(jump.connect(8));
    EXPECT_TRUE(jump.solved());
}

TEST(UnicursalPuzzle, ASwitchTurnsTheFirstReversibleLineThatIsLeft) {
    const Level level = levelOf(kSwitch);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.start(1));
    EXPECT_FALSE(puzzle.connect(2)) << "the line runs from 2 towards the switch";
    // No line was drawn, so this undo takes back the start itself and the stroke can begin again
    // at 0.
    puzzle.undo();
    ASSERT_TRUE(puzzle.start(0));
    const auto reached = puzzle.connect(1);
    ASSERT_TRUE(reached);
    // turnedLine is an index into the level's lines: 1 is the line between 2 and 1, and 2 is the
    // one between 4 and 1.
    EXPECT_EQ(reached->turnedLine, 1);
    EXPECT_FALSE(puzzle.stroke().reversed[2]) << "only the first";
    EXPECT_TRUE(puzzle.connect(2));
    EXPECT_DOUBLE_EQ(puzzle.arrowTurn(1), 180) << "the arrow turns with the line";
}

TEST(UnicursalPuzzle, UndoTakesBackAJumpASwitchAndTheStart) {
    const Level portals = levelOf(kPortals);
    Puzzle jump(portals);
    jump.start(0);
    jump.connect(1);
    ASSERT_TRUE(jump.undo());
    EXPECT_EQ(jump.stroke().current, 0) << "back on the near side of the portal";
    // passes holds what is left of each line, not what was used, so an undone plain line is back
    // at 1.
    EXPECT_EQ(jump.stroke().passes[0], 1);
    // The line and the jump were one step, so the second undo already reaches the start.
    ASSERT_TRUE(jump.undo());
    EXPECT_FALSE(jump.started());
    EXPECT_FALSE(jump.undo());

    const Level level = levelOf(kSwitch);
    Puzzle puzzle(level);
    puzzle.start(0);
    puzzle.connect(1);
    ASSERT_TRUE(puzzle.undo());
    EXPECT_FALSE(puzzle.stroke().reversed[1]);
}

TEST(UnicursalPuzzle, TheHintStartsAfreshAndLetsOnlyTheAnswerOn) {
    const Level level = levelOf(kRing);
    Puzzle puzzle(level);
    puzzle.start(4);
    puzzle.connect(1);
    puzzle.startHint();
    EXPECT_FALSE(puzzle.started());
    EXPECT_EQ(puzzle.stroke().passes, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_FALSE(puzzle.start(4));
    // The hint ties the start to the answer's first cell as well: 4 lies on the ring but is
    // refused, and 0 is taken.
    ASSERT_TRUE(puzzle.start(0));
    EXPECT_FALSE(puzzle.connect(3)) << "the answer goes to 1 first";
    ASSERT_TRUE(puzzle.connect(1));
    EXPECT_FALSE(puzzle.undo());
    // With 0 and 1 drawn from the answer 0, 1, 4, 3, 0, the next cell is 4. Once the answer is
    // drawn to its end, nothing is expected any more.
    EXPECT_EQ(puzzle.expected(), 4);
    for (const int cell : {4, 3, 0}) ASSERT_TRUE(puzzle.connect(cell));
    EXPECT_TRUE(puzzle.solved());
    EXPECT_FALSE(puzzle.expected());
}

TEST(UnicursalPuzzle, APositionIsReadBackAllOrNothing) {
    const Level level = levelOf(kSwitch);
    Puzzle puzzle(level);
    puzzle.start(0);
    puzzle.connect(1);
    const std::string saved = puzzle.savePosition();
    EXPECT_THAT(saved, testing::StartsWith("1^"));
    EXPECT_THAT(saved, HasSubstr("|0^1^0^0|1^0^0^0|0^1^1|0^1^0|"));

    const struct {
        std::string text;
        const char* reason;
    } bad[] = {
        {"3^0^0|0^0^0^0|0^0^0^0|1^1^1|0^0^0|0^0^0", "no point"},
        {"1^0^0|1^0^0^0|1^0^0^0|0^1^1|0^1^0|0^0^0", "not where"},
        {"1^0^0|0^1^0^0|1^1^0^0|0^1^1|0^1^0|0^0^0", "two points"},
        {"1^0^0|0^1^0^0|1^0^0^0|0^2^1|0^1^0|0^0^0", "2 passes"},
        {"1^0^0|0^1^0^0|1^0^0^0|0^1^1|1^1^0|0^0^0", "cannot be reversed"},
        {"-1^0^0|0^0^0^0|0^0^0^0|0^1^1|0^0^0|0^0^0", "before the stroke"},
        {"1^0^0|0^1^0^0|1^0^0^0|0^1^1|0^1^0", "5 groups"},
        {"1^0^0|0^1^0^0|1^0^0^0|0^1|0^1^0|0^0^0", "passes do not match"},
        {"1^0^0|0^1^0^0|0^0^0^0|0^1^1|0^1^0|0^0^0", "start does not agree"},
    };
    for (const auto& each : bad) {
        Puzzle fresh(level);
        // A stroke is begun before the restore, so that a refusal halfway through would show if it
        // had already changed something.
        fresh.start(4);
        const Status restored = fresh.restorePosition(each.text);
        ASSERT_FALSE(restored) << each.text;
        EXPECT_THAT(restored.error(), HasSubstr(each.reason)) << each.text;
        EXPECT_EQ(fresh.stroke().current, 4) << "nothing changed";
    }
    Puzzle resumed(level);
    ASSERT_TRUE(resumed.restorePosition(saved));
    EXPECT_EQ(resumed.stroke(), puzzle.stroke());
    EXPECT_EQ(resumed.savePosition(), saved);
    // The restored stroke equals the saved one, but the steps that led to it cannot be taken back.
    EXPECT_FALSE(resumed.undo());
}

TEST(UnicursalPuzzle, ArrowsTurnByTheLinesDirection) {
    const Level level = levelOf({"3^3", "0^4", "0^4", "0^0", "2", "0^4"});
    // The line goes up and to the right. Drawn from 4 to 0 it points the opposite way, 180 degrees
    // less: 135 - 180 = -45.
    EXPECT_NEAR(Puzzle(level).arrowTurn(0), 135, 1e-6);
    const Level back = levelOf({"3^3", "0^4", "4^0", "0^0", "2", "4^0"});
    EXPECT_NEAR(Puzzle(back).arrowTurn(0), -45, 1e-6);
}

TEST(UnicursalPuzzle, AnArrowFromTheMiddlePointsAtEachOfItsEightNeighbours) {
    // Clockwise from the picture's left-pointing arrow; a turn is the same a whole round on.
    const std::pair<int, double> cases[] = {
        {3, 0}, {6, 45}, {7, 90}, {8, 135}, {5, 180}, {2, 225}, {1, 270}, {0, 315},
    };
    for (const auto& [towards, turn] : cases) {
        const std::string line = "4^" + std::to_string(towards);
        const Level level = levelOf({"3^3", line, line, "0^0", "2", line});
        // fmod keeps the sign of its first argument, so two whole rounds are added to make it
        // positive: -45 + 720 = 675, which leaves 315.
        const double shown = std::fmod(Puzzle(level).arrowTurn(0) + 720, 360);
        EXPECT_NEAR(shown, turn, 1e-6) << "towards " << towards;
    }
}

TEST(UnicursalSearch, FindsAWayOnAndCountsEveryStroke) {
    const Level ring = levelOf(kRing);
    EXPECT_EQ(countStrokes(ring, 100, 10'000).strokes, 8) << "four starts, two ways round";
    Puzzle puzzle(ring);
    puzzle.start(1);
    puzzle.connect(4);
    const auto rest = finishStroke(puzzle);
    ASSERT_TRUE(rest);
    // The search returns only the cells still to come, in order. After 1 and 4 these must be 3, 0
    // and 1, and they are played on the same puzzle.
    for (const int cell : *rest) ASSERT_TRUE(puzzle.connect(cell));
    EXPECT_TRUE(puzzle.solved());

    const Level level = levelOf(kSwitch);
    // Points 0, 2 and 4 each have a single line, and a stroke has only two ends, so one of the
    // three lines is left over whichever way the switch turns them.
    EXPECT_EQ(countStrokes(level, 100, 10'000).strokes, 0) << "the line from 4 can never be drawn";
    EXPECT_FALSE(finishStroke(Puzzle(level)));
}

}  // namespace
