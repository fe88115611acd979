/*
 * Checks the rope puzzle's rules by building small levels, pulling segments with drop and
 * comparing the refusal, the position and the queries that follow. Points are numbered row by row
 * from 0, so with N = 5 point 12 is column 2 of row 2. A pull names its segment by an index into
 * the position's line list, and each accepted pull rewrites that list, so the tests look segments
 * up by their ends just before using them. The later tests drive the guided modes, the replay of a
 * level's steps and the plan, all of which rest on the same pulls.
 */
#include <gmock/gmock.h>

#include "Levels.h"

namespace weave {
namespace {

using namespace weave::fixtures;

// Expected lists are compared element by element, so both the order of the segments and the order
// of the two ends matter. A pulled segment's halves start at the new peg: 0–2 over 4 gives {4, 0}
// and {4, 2}.
std::vector<Segment> lines(std::initializer_list<std::array<int, 2>> ends, int rope = 0) {
    std::vector<Segment> result;
    for (const auto& [a, b] : ends) result.push_back({a, b, rope});
    return result;
}

// A missing segment fails the test but does not stop it: the negative index is still returned, and
// drop answers such an index with NotPickable.
int lineOf(const Puzzle& puzzle, int a, int b, int rope = 0) {
    const int line = puzzle.lineOf(a, b, rope);
    EXPECT_GE(line, 0) << a << "^" << b;
    return line;
}

TEST(Puzzle, PullingASegmentOverAPegMakesTwoSegmentsThroughIt) {
    Puzzle puzzle(plainLevel());
    EXPECT_EQ(puzzle.drop(lineOf(puzzle, 0, 2), 4), Refusal::None);
    EXPECT_EQ(puzzle.position().lines, lines({{4, 0}, {4, 2}}));
    EXPECT_THAT(puzzle.position().pegs, testing::ElementsAre(Peg{0, 0}, Peg{2, 0}, Peg{4, 0}));
    EXPECT_TRUE(puzzle.solved());
}

// The peg at which the row may split is there from the start, as the lower end of the upright
// segment. At 2 the row 0–4 is cut 2 to 2 and at 1 it is cut 1 to 3, both whole ratios. The row
// 0–5 is cut 2 to 3 at 2, so it stays in one piece and nothing is caught.
TEST(Puzzle, ASegmentSplitsAtAPegOfItsRopeOnlyAtAWholeRatio) {
    struct Case {
        std::vector<Span> start;
        int a, b, peg;
        std::vector<Segment> after;
        std::vector<Peg> caught;
    };
    // N = 7: the bottom row 0–4 or 0–5, and a segment that stands on the row at point 2 or 1 and is pulled aside.
    const Case cases[] = {
        {{{0, 4}, {2, 9}}, 2, 9, 10, lines({{10, 2}, {10, 9}, {2, 0}, {2, 4}}), {{2, 0}}},
        {{{0, 4}, {1, 8}}, 1, 8, 9, lines({{9, 1}, {9, 8}, {1, 0}, {1, 4}}), {{1, 0}}},
        {{{0, 5}, {2, 9}}, 2, 9, 10, lines({{0, 5}, {10, 2}, {10, 9}}), {}},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(freeLevel(Variant::Plain, 7, c.start));
        ASSERT_EQ(puzzle.drop(lineOf(puzzle, c.a, c.b), c.peg), Refusal::None) << c.start[0].second;
        // The replaced segments leave the list and their halves go to its end, the pulled
        // segment's before the caught row's. In the last case the untouched row therefore moves to
        // the front.
        EXPECT_EQ(puzzle.position().lines, c.after) << c.start[0].second;
        EXPECT_EQ(puzzle.caught(), c.caught) << c.start[0].second;
        puzzle.undo();
        EXPECT_TRUE(puzzle.caught().empty());
    }
}

TEST(Puzzle, ALevelIsKnownByWhetherItsAnswerCatchesOnAPeg) {
    EXPECT_FALSE(answerCatches(plainLevel()));
    EXPECT_FALSE(answerCatches(mirrorLevel()));
    // N = 7: the segment 2–9 stands on the bottom row 0–4; pulled aside, the row catches on the peg at 2.
    const auto catches =
        Level::parse(Variant::Plain, {.size = 7, .start = "0^4|2^9", .target = "10^2|10^9|2^0|2^4", .steps = "2^9^10"});
    // The parse result must hold a level before it is dereferenced below; on failure its error is
    // printed instead.
    ASSERT_TRUE(catches) << catches.error();
    EXPECT_TRUE(answerCatches(*catches));
}

// With N = 5, peg 13 is column 3 of row 2, so the half from 13 to 0 would pass through the upright
// segment at column 2. Peg 10 is column 0 of row 2, and its half to 2 only meets that segment at
// their shared end, which is allowed.
TEST(Puzzle, AFoldACrossingOrAnOwnEndIsRefusedAndChangesNothing) {
    struct Case {
        int peg;
        Refusal refusal;
        std::size_t marks;
    };
    // N = 5: a rope from (0, 0) along the bottom to (2, 0) and up to (2, 2); the bottom segment is pulled.
    const Case cases[] = {
        {3, Refusal::Crossing, 1},                          // beyond its end: folds back
        {13, Refusal::Crossing, 1},                         // across the upright segment
        {7, Refusal::Crossing, 1},                          // onto the upright segment
        {2, Refusal::OwnEnd, 0},    {1, Refusal::None, 0},  // between its ends
        {10, Refusal::None, 0},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(freeLevel(Variant::Plain, 5, {{0, 2}, {2, 12}}));
        const Position before = puzzle.position();
        const int line = lineOf(puzzle, 0, 2);
        // The marks are not asked for at the segment's own end, so the 0 in that row of the table
        // is never compared.
        if (c.peg != 2) {
            EXPECT_EQ(puzzle.marks(line, c.peg).size(), c.marks) << c.peg;
        }
        EXPECT_EQ(puzzle.drop(line, c.peg), c.refusal) << c.peg;
        if (c.refusal != Refusal::None) {
            EXPECT_EQ(puzzle.position(), before) << c.peg;
        }
    }
}

// A board of N = 5 has the points 0 to 24, so 25 is the first one past the end. In the same way
// the size of the line list is the first index that names no segment.
TEST(Puzzle, ALineOrAPegOffTheBoardIsRefusedAndChangesNothing) {
    Puzzle puzzle(freeLevel(Variant::Plain, 5, {{0, 2}, {2, 12}}));
    const Position before = puzzle.position();
    const int line = lineOf(puzzle, 0, 2);
    for (const int peg : {-1, 25, 26}) EXPECT_EQ(puzzle.drop(line, peg), Refusal::OffBoard) << peg;
    const int lines = std::ssize(before.lines);
    for (const int other : {-1, lines, lines + 1}) EXPECT_EQ(puzzle.drop(other, 1), Refusal::NotPickable) << other;
    EXPECT_EQ(puzzle.position(), before);
}

// The reflection keeps the column and turns row r into row 4 - r: point 6, in row 1, becomes 16,
// in row 3. Point 12 lies in the middle row and is its own reflection, so after the second pull
// both ropes run over 12.
TEST(Puzzle, TheMirrorRopeFollowsOverTheReflectionOfThePlayersPeg) {
    Puzzle puzzle(freeLevel(Variant::Mirror, 5, {{0, 1}}, {{20, 21}}));
    EXPECT_EQ(puzzle.twinOf(lineOf(puzzle, 0, 1)), lineOf(puzzle, 20, 21, 1));
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 0, 1), 6), Refusal::None);
    EXPECT_EQ(puzzle.position().lines, (std::vector<Segment>{{6, 0, 0}, {6, 1, 0}, {16, 20, 1}, {16, 21, 1}}));
    // A second pull, of the new segment, still finds its twin.
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 6, 1), 12), Refusal::None);
    EXPECT_GE(puzzle.lineOf(12, 16, 1), 0);
    EXPECT_GE(puzzle.lineOf(12, 21, 1), 0);
}

TEST(Puzzle, ASegmentWithoutAMirrorTwinCannotBeTaken) {
    // N = 5: the twin of 3–8 is 23–18, whichever way round; 18–13 is none.
    Puzzle twin(freeLevel(Variant::Mirror, 5, {{3, 8}}, {{18, 23}}));
    EXPECT_TRUE(twin.canPick(0));
    Puzzle none(freeLevel(Variant::Mirror, 5, {{3, 8}}, {{18, 13}}));
    EXPECT_FALSE(none.canPick(0));
    EXPECT_EQ(none.drop(0, 4), Refusal::NotPickable);
}

// Crossings count only within one rope, and pegs belong to a rope as well. That is why point 16
// ends up with two pegs, one for each rope, and why a segment can be picked only while its own
// rope answers.
TEST(Puzzle, TwoRopesAnswerOneAtATimeAndIgnoreEachOthersCrossings) {
    // N = 5: the first rope along the bottom, the second along row 2.
    Puzzle puzzle(freeLevel(Variant::Two, 5, {{0, 2}}, {{10, 12}}));
    const int second = lineOf(puzzle, 10, 12, 1);
    EXPECT_FALSE(puzzle.canPick(second));
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 0, 2), 16), Refusal::None);  // 16–0 crosses 10–12
    EXPECT_TRUE(puzzle.switchRope());
    EXPECT_EQ(puzzle.activeRope(), 1);
    EXPECT_FALSE(puzzle.canPick(lineOf(puzzle, 16, 0)));
    // Over a point where only the first rope has a peg: the second gets one there too.
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 10, 12, 1), 16), Refusal::None);
    EXPECT_TRUE(contains(puzzle.position().pegs, Peg{16, 0}));
    EXPECT_TRUE(contains(puzzle.position().pegs, Peg{16, 1}));
}

// With the two target lists swapped, neither rope matches the list of its own index. The level is
// still solved once all spans of both lists are on the board, and not after the first rope's pull
// alone.
TEST(Puzzle, TheFiguresOfBothRopesCountTogether) {
    // The second rope's segment stands for a span listed under the first, and the other way round.
    Level level = twoLevel();
    std::swap(level.targets[0], level.targets[1]);
    Puzzle puzzle(level);
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 0, 3), 5), Refusal::None);
    EXPECT_FALSE(puzzle.solved());
    ASSERT_TRUE(puzzle.switchRope());
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 12, 15, 1), 9), Refusal::None);
    EXPECT_TRUE(puzzle.solved());
}

// Both ropes share one history: the second undo takes back the first rope's pull although the
// second rope is answering. Switching is not a step of that history, so the answering rope stays 1
// down to the start.
TEST(Puzzle, UndoRestoresTheListsInTheirOrderAndKeepsTheAnsweringRope) {
    Puzzle puzzle(freeLevel(Variant::Two, 5, {{0, 2}, {2, 12}}, {{20, 22}}));
    const Position start = puzzle.position();
    EXPECT_FALSE(puzzle.undo());
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 0, 2), 10), Refusal::None);
    const Position afterOne = puzzle.position();
    ASSERT_TRUE(puzzle.switchRope());
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 20, 22, 1), 16), Refusal::None);
    EXPECT_EQ(puzzle.drop(lineOf(puzzle, 16, 20, 1), 17), Refusal::Crossing);  // a refusal leaves nothing to undo
    EXPECT_TRUE(puzzle.undo());
    EXPECT_EQ(puzzle.position(), afterOne);
    EXPECT_TRUE(puzzle.undo());
    EXPECT_EQ(puzzle.position(), start);
    EXPECT_FALSE(puzzle.undo());
    EXPECT_EQ(puzzle.activeRope(), 1);
}

// Pulling 0–3 over 6 would be a legal move in free play, but the guide accepts only its own step
// over 5. When the first rope's steps are used up there is no guide step until switchRope is
// called; the second rope's steps then begin.
TEST(Puzzle, TheTutorialTakesOnlyItsStepAndThenSwitchesRopes) {
    Puzzle puzzle(twoLevel());
    puzzle.startTutorial();
    EXPECT_FALSE(puzzle.canSwitch());
    EXPECT_FALSE(puzzle.canUndo());
    EXPECT_EQ(puzzle.drop(lineOf(puzzle, 0, 3), 6), Refusal::OffStep);
    EXPECT_EQ(puzzle.guideStep(), (Step{0, 3, 5}));
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 0, 3), 5), Refusal::None);
    EXPECT_FALSE(puzzle.guideStep());
    EXPECT_TRUE(puzzle.awaitingSwitch());
    ASSERT_TRUE(puzzle.switchRope());
    EXPECT_TRUE(puzzle.secondPhase());
    EXPECT_EQ(puzzle.guideStep(), (Step{12, 15, 9}));
    EXPECT_FALSE(puzzle.canPick(lineOf(puzzle, 5, 0)));
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 12, 15, 1), 9), Refusal::None);
    EXPECT_TRUE(puzzle.solved());
}

// The stray pull and the switch before the hint must both vanish: the position equals that of a
// new puzzle and nothing can be undone. A second request during a running hint returns false.
TEST(Puzzle, AHintRestartsOnTheFirstRopeAndGuidesToTheEnd) {
    Puzzle puzzle(twoLevel());
    ASSERT_TRUE(puzzle.switchRope());
    ASSERT_EQ(puzzle.drop(lineOf(puzzle, 12, 15, 1), 13), Refusal::None);
    ASSERT_TRUE(puzzle.startHint());
    EXPECT_FALSE(puzzle.startHint());
    EXPECT_EQ(puzzle.activeRope(), 0);
    EXPECT_EQ(puzzle.position(), Puzzle(twoLevel()).position());
    EXPECT_FALSE(puzzle.canUndo());
    EXPECT_EQ(puzzle.guideStep(), (Step{0, 3, 5}));
}

TEST(Replay, TheStepsOfALevelMustSolveItAtTheLastStepOnly) {
    EXPECT_TRUE(replaySteps(plainLevel()));
    EXPECT_TRUE(replaySteps(mirrorLevel()));
    EXPECT_TRUE(replaySteps(twoLevel()));
    Level early = plainLevel();
    // The first step already solves this level, so any further step makes the solution come too
    // early, even one that is a legal pull.
    early.steps[0].push_back({4, 0, 3});
    EXPECT_THAT(replaySteps(early).error(), testing::HasSubstr("earlier step"));
}

}  // namespace
}  // namespace weave

namespace weave {
namespace {

using namespace weave::fixtures;

// The plan is made from the current position: how many pulls to take back, then the moves still to
// make. After the first rope's correct pull only the second rope's move is left; the stray pull
// over 13 adds one undo before that same move.
TEST(Plan, AStrayMoveIsUndoneAndTheRestOfTheAnswerFollows) {
    Puzzle puzzle(twoLevel());
    ASSERT_EQ(puzzle.drop(puzzle.lineOf(0, 3, 0), 5), Refusal::None);
    auto plan = planAnswer(puzzle);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->undos, 0);
    ASSERT_EQ(plan->moves.size(), 1u);
    EXPECT_EQ(plan->moves[0].rope, 1);

    ASSERT_TRUE(puzzle.switchRope());
    ASSERT_EQ(puzzle.drop(puzzle.lineOf(12, 15, 1), 13), Refusal::None);
    plan = planAnswer(puzzle);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->undos, 1);
    EXPECT_EQ(plan->moves[0].step, (Step{12, 15, 9}));

    // Restored from a file, a stray position has nothing to undo to.
    Puzzle restored(twoLevel());
    // The resume text carries the position but not the history. With nothing to take back, no plan
    // leads from the stray pull to the answer, and the result is empty.
    ASSERT_TRUE(restored.restore(puzzle.resume()));
    EXPECT_FALSE(planAnswer(restored));
}

}  // namespace
}  // namespace weave
