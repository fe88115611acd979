/*
 * Checks the text in which a puzzle saves its position, by writing it with resume and reading it
 * into a new puzzle with restore. Fields are separated by "|" and numbers by "^", with segments
 * written as pairs of ends. The plain variant puts its pegs first, the two-rope variant its
 * answering rope, and a running hint adds its step number at the end. A text that breaks a rule is
 * refused without touching the puzzle.
 */
#include <gmock/gmock.h>

#include "Levels.h"

namespace weave {
namespace {

using namespace weave::fixtures;

TEST(Resume, EachVariantWritesItsRopesAndReadsThemBack) {
    struct Case {
        Level level;
        Step move;
        const char* payload;
    };
    const Case cases[] = {
        {plainLevel(), {0, 2, 4}, "0^2^4|4^0^4^2"},
        {mirrorLevel(), {0, 1, 4}, "4^0^4^1|4^6^4^7"},
        {twoLevel(), {0, 3, 5}, "0|5^0^5^3|12^15"},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(c.level);
        ASSERT_EQ(puzzle.drop(puzzle.lineOf(c.move.a, c.move.b, 0), c.move.peg), Refusal::None);
        // For the plain and mirror levels this move is the whole answer. The target 0–1, which
        // none of the moves produces, keeps the level unsolved while its text is written and read.
        Level unsolved = c.level;
        unsolved.targets[0] = {{0, 1}};
        unsolved.targets[1].clear();
        Puzzle moved(unsolved);
        ASSERT_EQ(moved.drop(moved.lineOf(c.move.a, c.move.b, 0), c.move.peg), Refusal::None);
        EXPECT_EQ(moved.resume(), c.payload);
        Puzzle restored(unsolved);
        ASSERT_TRUE(restored.restore(c.payload)) << c.payload;
        EXPECT_EQ(restored.resume(), c.payload);
    }
}

// The stored ropes need not be reachable from the level's start: here the first rope ends at 6 and
// 12, not at 0 and 3. The flat list 6^7^7^12 is read in pairs, as 6–7 and 7–12.
TEST(Resume, TheAnsweringRopeComesBack) {
    Level level = twoLevel();
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.restore("1|6^7^7^12|0^4"));
    EXPECT_EQ(puzzle.activeRope(), 1);
    EXPECT_EQ(puzzle.position().lines, (std::vector<Segment>{{6, 7, 0}, {7, 12, 0}, {0, 4, 1}}));
}

TEST(Resume, ADamagedLineIsRefusedWholeAndChangesNothing) {
    struct Case {
        Level level;
        const char* payload;
    };
    // Each text breaks one rule. With N = 3, for example, peg 9 is off the board, 0^2^2^0 holds
    // one segment twice, and 0^4 ends at a point without a peg. The mirror's second rope must be
    // the exact reflection, ends in the same order. The last text claims hint step 1 while the
    // first rope still lies at its start.
    const Case cases[] = {
        {plainLevel(), ""},          {plainLevel(), "0^2^4"},       {plainLevel(), "0^2^9|0^2"},
        {plainLevel(), "0^2^2|0^2"}, {plainLevel(), "0^2|0^0"},     {plainLevel(), "0^2|0^2^2^0"},
        {plainLevel(), "0^2|0^2^4"}, {plainLevel(), "0^2|0^4"},     {plainLevel(), "0^2|"},
        {plainLevel(), "0^x|0^2"},   {plainLevel(), "0^2|0^2|7"},   {plainLevel(), "0^2|0^2|0|0"},
        {mirrorLevel(), "0^1|6^8"},  {mirrorLevel(), "0^1|7^6"},    {twoLevel(), "2|0^3|12^15"},
        {twoLevel(), "0|0^3|"},      {twoLevel(), "0|0^3|12^15|1"},
    };
    for (const Case& c : cases) {
        Puzzle puzzle(c.level);
        const Position before = puzzle.position();
        EXPECT_FALSE(puzzle.restore(c.payload)) << c.payload;
        EXPECT_EQ(puzzle.position(), before) << c.payload;
        EXPECT_FALSE(puzzle.guided()) << c.payload;
    }
}

TEST(Resume, APaidHintGoesOnGuidingAfterARestart) {
    // Two steps on one rope: N = 3, the bottom row over the middle, then the new left segment over the left column.
    const auto level =
        Level::parse(Variant::Plain, {.size = 3, .start = "0^2", .target = "4^3|3^0|4^2", .steps = "0^2^4|4^0^3"});
    ASSERT_TRUE(level) << level.error();
    Puzzle puzzle(*level);
    ASSERT_TRUE(puzzle.startHint());
    // The last field counts the hint's steps already taken, so it is 0 before the first pull and 1
    // after it.
    EXPECT_EQ(puzzle.resume(), "0^2|0^2|0");
    ASSERT_EQ(puzzle.drop(puzzle.lineOf(0, 2, 0), 4), Refusal::None);
    const std::string saved = puzzle.resume();
    EXPECT_EQ(saved, "0^2^4|4^0^4^2|1");

    Puzzle continued(*level);
    ASSERT_TRUE(continued.restore(saved));
    EXPECT_TRUE(continued.guided());
    EXPECT_TRUE(continued.hinted());
    EXPECT_EQ(continued.guideStep(), (Step{4, 0, 3}));
    // A step that the rope is not at is refused.
    Puzzle wrong(*level);
    // The step number must fit the position: these segments are those after one step, so both 0
    // and 2 are refused.
    EXPECT_FALSE(wrong.restore("0^2^4|4^0^4^2|0"));
    EXPECT_FALSE(wrong.restore("0^2^4|4^0^4^2|2"));
}

// The saved text still names rope 0 as answering. That the switch is due follows from the step
// number 1, which equals the number of steps the first rope has.
TEST(Resume, TheTwoRopeHintResumesAtTheSwitch) {
    Puzzle puzzle(twoLevel());
    ASSERT_TRUE(puzzle.startHint());
    ASSERT_EQ(puzzle.drop(puzzle.lineOf(0, 3, 0), 5), Refusal::None);
    const std::string saved = puzzle.resume();
    EXPECT_EQ(saved, "0|5^0^5^3|12^15|1");
    Puzzle continued(twoLevel());
    ASSERT_TRUE(continued.restore(saved));
    EXPECT_TRUE(continued.awaitingSwitch());
    EXPECT_TRUE(continued.switchRope());
    EXPECT_EQ(continued.guideStep(), (Step{12, 15, 9}));
}

}  // namespace
}  // namespace weave
