/*
 * Plays whole strokes on a Puzzle and compares the line that save() writes, which serves as a
 * picture of the board. The tests cover winning, undo, hints, resuming from a saved line and the
 * tutorial. A Tutorial holds on to the puzzle it guides: after each lifted stroke its check()
 * judges the path of one colour, and then locks it or erases what was wrong. Hints lock their path
 * in the same puzzle, so later strokes and restored lines have to go round them.
 */
#include "games/connect/rules/Boards.h"
#include "games/connect/rules/Tutorial.h"

namespace flow::test {
namespace {

using testing::HasSubstr;

TEST(ConnectPuzzle, JoiningEveryPairWinsOnlyWithEveryNodeUsed) {
    Puzzle puzzle(levelOf(kOpen));
    // A touch on 4 alone is enough for this pair, because lifting there is already beside the
    // partner 9.
    draw(puzzle, {4});
    draw(puzzle, {0, 20});
    EXPECT_TRUE(puzzle.paths().allJoined());
    EXPECT_FALSE(puzzle.paths().solved());
    // Starting again from dot 0 replaces the short path up to 20. The answer covers 23 nodes and
    // the pair 4^9 the other two of the 25.
    draw(puzzle, puzzle.level().answer[0]);
    EXPECT_TRUE(puzzle.paths().solved());

    // Both halves of a bridge are nodes of their own, so a bridge crossed one way only still
    // leaves an empty node.
    EXPECT_THAT(levelOf(kBridges).blank().emptyNodes(), testing::IsSupersetOf({11, 12, 25, 26}));
}

TEST(ConnectPuzzle, APathThatStopsShortOfItsDotIsNotSolved) {
    const Level level = levelOf(kSquare);
    for (int open = 0; open < std::ssize(level.answer); ++open) {
        Puzzle puzzle(level);
        for (int part = 0; part < std::ssize(level.answer); ++part) {
            Path path = level.answer[part];
            // Lifting beside the partner joins the pair, so the short path stops two cells before it.
            if (part == open) path.resize(path.size() - 2);
            draw(puzzle, path);
        }
        EXPECT_FALSE(puzzle.paths().solved()) << "path " << open << " stops short of its dot";
        // Drawing from the same dot replaces the short path. That the board is solved now shows
        // that this one path was all that was missing.
        draw(puzzle, level.answer[open]);
        EXPECT_TRUE(puzzle.paths().solved());
    }
}

TEST(ConnectPuzzle, AFingerOffTheBoardNeitherStartsNorMovesAStroke) {
    const Level level = levelOf(kSquare);
    Puzzle puzzle(level);
    const int count = puzzle.board().nodeCount();
    for (const NodeId node : {kNoNode, count, count + 5}) {
        EXPECT_FALSE(puzzle.canStart({node})) << node;
        EXPECT_EQ(puzzle.touchDown({node}), Tone::None) << node;
        EXPECT_FALSE(puzzle.isDrawing()) << node;
    }
    EXPECT_FALSE(puzzle.canStart({0, 0})) << "a square board has no warp cell";
    puzzle.touchDown({0});
    // A stroke under way outlasts a finger that leaves the board: the moves are ignored, and 5
    // still continues from 0.
    for (const NodeId node : {kNoNode, count}) puzzle.moveTo({node});
    puzzle.moveTo({5});
    puzzle.lift();
    EXPECT_EQ(puzzle.save(), "0^5|");
}

TEST(ConnectPuzzle, UndoTakesBackWholeStrokesButNoHint) {
    Puzzle puzzle(levelOf(kSquare));
    draw(puzzle, {1, 6, 11, 16, 21});
    // This stroke cuts the first path at 6. One undo has to remove the new path and also give back
    // the cells 6 to 21 that it cut off.
    draw(puzzle, {0, 5, 6, 7});
    EXPECT_TRUE(puzzle.runRollBack());
    EXPECT_EQ(puzzle.save(), "1^6^11^16^21|");
    puzzle.layHint(0);
    EXPECT_FALSE(puzzle.runRollBack());

    Puzzle cube(levelOf(kCube));
    draw(cube, {0, 1});
    EXPECT_FALSE(cube.runRollBack());
}

TEST(ConnectHint, LaysTheFirstMissingPathOverWhateverIsThereAndLocksIt) {
    Puzzle puzzle(levelOf(kSquare));
    draw(puzzle, {20, 15, 10, 5, 0});
    draw(puzzle, {21, 16, 17});
    // This stroke is left unfinished on purpose, since layHint has to end it. The path 2^7^6^11^12
    // then loses everything from 6 on, the first cell that the hint takes.
    drag(puzzle, {2, 7, 6, 11, 12});
    ASSERT_EQ(puzzle.nextHint(), 1);
    puzzle.layHint(1);
    EXPECT_FALSE(puzzle.isDrawing());
    // The paths stand in the order of their first nodes, not of their colours: colour 0, drawn
    // from 20, comes last.
    EXPECT_EQ(puzzle.save(), "1^6^11^16^21|2^7|20^15^10^5^0|");

    EXPECT_FALSE(puzzle.canStart({11}));
    // The stroke takes up the loose end at 7 but cannot enter 6, which the hint has locked.
    draw(puzzle, {7, 6});
    EXPECT_EQ(puzzle.save(), "1^6^11^16^21|2^7|20^15^10^5^0|");
    EXPECT_FALSE(puzzle.layHint(5));
    EXPECT_FALSE(puzzle.layHint(-1));
}

TEST(ConnectHint, APathCountsAsDrawnByItsColoursNotItsRoute) {
    Puzzle puzzle(levelOf({BoardKind::Square, "3", "0^8", "0^1^2^5^4^3^6^7^8"}));
    draw(puzzle, {0, 3, 6, 7, 4, 1, 2, 5, 8});
    EXPECT_EQ(puzzle.nextHint(), std::nullopt);
}

TEST(ConnectResume, EveryBoardComesBackAsItWasSaved) {
    // The expected text can differ from the finger's cells. The bridges 11 and 12 are saved as
    // their horizontal halves 25 and 26. On the hexagons, node 11 is another colour's dot, so the
    // path stops at 8.
    const std::tuple<LevelRow, Path, const char*> cases[] = {
        {kSquare, {24, 19, 18}, "24^19^18|"},     {kBridges, {10, 11, 12}, "10^25^26|"},
        {kHexagons, {12, 8, 11}, "12^8|"},        {kCube, {2, 8, 9, 6}, "2^8^9^6|"},
        {kWarps, {11, 10, 14, 9}, "11^10^14^9|"},
    };
    for (const auto& [row, finger, text] : cases) {
        Puzzle played(levelOf(row));
        draw(played, finger);
        EXPECT_EQ(played.save(), text);
        Puzzle continued(levelOf(row));
        EXPECT_TRUE(continued.restore(text));
        EXPECT_TRUE(continued.paths() == played.paths()) << text;
    }
}

TEST(ConnectResume, ADamagedLineChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"0^x|", "not a number"},        {"0^25|", "leaves the board"},    {"5^10|", "does not start on a dot"},
        {"0^10|", "not to a neighbour"}, {"0^5^9|", "not to a neighbour"}, {"0^5^6^5|", "used cell"},
        {"0^5^6|1^6|", "used cell"},     {"0^1|", "another colour's dot"}, {"0^5^10^15^20^15|", "past the partner"},
        {"0^5|20^15|", "two paths"},
    };
    for (const auto& [text, reason] : cases) {
        Puzzle puzzle(levelOf(kSquare));
        // The good piece 4^9 comes first in each line. It must not stay on the board when a later
        // piece fails, so a line is restored as a whole or not at all.
        EXPECT_THAT(puzzle.restore(std::string("4^9|") + text).error(), HasSubstr(reason));
        EXPECT_EQ(puzzle.save(), "") << text;
    }
}

TEST(ConnectResume, HintsStayLockedUnderTheRestoredPaths) {
    Puzzle puzzle(levelOf(kSquare));
    puzzle.layHint(0);
    // The restored path runs into 5, which the hint has locked, and keeps only 1^6. The lone 7 is
    // no dot, yet it neither fails the line nor leaves a mark.
    EXPECT_TRUE(puzzle.restore("7|1^6^5^10|"));
    EXPECT_EQ(puzzle.save(), "0^5^10^15^20|1^6|");
    EXPECT_FALSE(puzzle.canStart({5}));
}

/// The colour of a dot, which a stroke begun on it draws.
Colour colourAt(const Puzzle& puzzle, NodeId dot) {
    return puzzle.paths().colourAt(dot);
}

TEST(ConnectTutorial, AWrongRouteIsErasedAndARightOneLocked) {
    Puzzle puzzle(levelOf(kBridges));
    Tutorial tutorial(puzzle);
    EXPECT_FALSE(tutorial.allowsStart({13}));
    draw(puzzle, {10, 11, 12, 13, 8});
    EXPECT_FALSE(tutorial.check(colourAt(puzzle, 10)));
    EXPECT_EQ(puzzle.save(), "");

    // Lifting on 13, beside the dot 14, joins the pair, so the step counts as complete without a
    // touch on 14.
    draw(puzzle, {10, 11, 12, 13});
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 10)));
    // This path stops on the upright half of bridge 11. Erasing it must leave node 25, the flat
    // half of the same bridge, to the locked first path.
    draw(puzzle, {1, 6, 11});
    EXPECT_FALSE(tutorial.check(colourAt(puzzle, 1)));
    EXPECT_EQ(puzzle.save(), "10^25^26^13^14|") << "only the halves that a step uses are locked or erased";
    draw(puzzle, {1, 6, 11, 16});
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 1)));
}

TEST(ConnectTutorial, AWholePathIsTakenFromEitherDot) {
    Puzzle puzzle(levelOf(kBridges));
    Tutorial tutorial(puzzle);
    EXPECT_TRUE(tutorial.allowsStart({14}));
    draw(puzzle, {14, 13, 8});
    EXPECT_FALSE(tutorial.check(colourAt(puzzle, 14)));
    EXPECT_EQ(puzzle.save(), "");
    draw(puzzle, {14, 13, 12, 11, 10});
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 14)));
    EXPECT_TRUE(puzzle.paths().isLocked(10) && puzzle.paths().isLocked(14));
    EXPECT_EQ(tutorial.lesson().step, 1);
}

TEST(ConnectTutorial, AStepThroughAWarpTakesTwoStrokesAndSkipFreesTheFirst) {
    Puzzle puzzle(levelOf(kWarps));
    Tutorial tutorial(puzzle);
    draw(puzzle, {11, 10});
    EXPECT_FALSE(tutorial.check(colourAt(puzzle, 11)));
    drag(puzzle, {11, 10});
    // Warp cell 0 lies beside 10, so this move carries the path on to 14. That completes the first
    // stroke of the step, but the pair is not joined yet and the step number stays 0.
    puzzle.moveTo(Target::ofWarpCell(puzzle.board(), 0));
    puzzle.lift();
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 11)));
    EXPECT_EQ(tutorial.lesson().step, 0);
    EXPECT_TRUE(tutorial.allowsStart({14}));

    draw(puzzle, {14, 9});
    EXPECT_FALSE(tutorial.check(colourAt(puzzle, 14)));
    // Only the wrong second stroke is taken back; the half up to 14 was accepted before and stays.
    EXPECT_EQ(puzzle.save(), "11^10^14|");

    tutorial.skip();
    // Starting from the other dot replaces the path 11^10^14, which is possible only because
    // skip() has unlocked it.
    draw(puzzle, {18, 19, 14, 10, 11});
    EXPECT_EQ(puzzle.save(), "18^19^14^10^11|");
}

TEST(ConnectTutorial, PathsAreTakenInAnyOrderAndAWarpFromEitherDot) {
    Puzzle puzzle(levelOf(kWarps));
    Tutorial tutorial(puzzle);
    draw(puzzle, {20, 15, 16, 21, 22, 23, 24});
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 20)));
    EXPECT_EQ(tutorial.lesson().step, 0) << "the hand goes back to the first path not drawn";

    EXPECT_TRUE(tutorial.allowsStart({18}));
    drag(puzzle, {18, 19, 14});
    puzzle.moveTo(Target::ofWarpCell(puzzle.board(), 1));
    puzzle.lift();
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 18)));
    // The path from 18 went through the warp from 14 to 10, so 10 is its open end and the second
    // stroke has to begin there.
    EXPECT_TRUE(tutorial.allowsStart({10}));
    EXPECT_FALSE(tutorial.allowsStart({11})) << "a path begun at one dot goes on from its warp";
    draw(puzzle, {10, 11});
    EXPECT_TRUE(tutorial.check(colourAt(puzzle, 10)));
    EXPECT_EQ(tutorial.lesson().step, 2);
    EXPECT_TRUE(tutorial.isLast());
}

TEST(ConnectTutorial, FindsCrossingsOnABoardOfAnySize) {
    Puzzle puzzle(levelOf({BoardKind::Warps, "3", "4^2|0^1|6^8", "4^3^5^2|0^1|6^7^8", "3^5"}));
    // The warp joins 3 and 5, the ends of a row of three, so the first stroke ends on 5. On the
    // boards of five columns the ends of a row are 4 apart, not 2.
    EXPECT_EQ(Tutorial(puzzle).lesson().drawn, (Path{4, 3, 5}));
}

}  // namespace
}  // namespace flow::test
