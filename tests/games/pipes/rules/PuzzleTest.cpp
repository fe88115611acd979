/*
 * Checks the pipe puzzle from parsing a level row to saving and restoring a position. A LevelRow
 * holds the side, the answer rotations, the piece codes and the starting rotations, in that order,
 * with cells counted row by row from the bottom. A Puzzle is built on the parsed Level; taps,
 * undos and hints change it, and flood reports colours, mismatches and a verdict. Those results
 * are indexed by piece, not by cell: empty cells have no number, and a crossing or double elbow
 * takes two, so cell 4 of kDoubleElbow holds pieces 2 and 3.
 */
#include <gmock/gmock.h>

#include "games/pipes/rules/Puzzle.h"

namespace pipes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Boards of three by three, row 0 at the bottom.

/// Sources 1 and 2 feed a tee that is to turn up into a sink of their mix.
const LevelRow kMix{3, "3^2^1^0^0^0^0^0^0", "51^4^52^0^64^0^0^0^0", "3^0^1^0^0^0^0^0^0"};
/// A double elbow in the middle sends each source to the sink of the other; one tap sorts them.
const LevelRow kDoubleElbow{3, "0^2^0^3^0^1^0^0^0", "0^51^0^62^7^61^0^52^0", "0^2^0^3^1^1^0^0^0"};
/// A crossing in the middle, between two sources and their sinks.
const LevelRow kCrossing{3, "0^2^0^3^0^1^0^0^0", "0^51^0^52^3^62^0^61^0", "0^2^0^3^0^1^0^0^0"};
/// Sources 1 and 2 meet in the lower tee, source 3 joins in the upper one, under a sink of the mix of 1 and 2.
const LevelRow kThreePrimaries{3, "3^2^1^3^1^0^0^0^0", "51^4^52^53^4^0^0^64^0", "3^0^1^3^1^0^0^0^0"};
/// A source, three pipes out of place and a sink.
const LevelRow kLine{3, "3^1^2^0^0^0^0^0^0", "51^2^1^0^0^2^0^0^61", "3^0^0^0^0^1^0^0^0"};

// Rows that are meant to be refused go straight to Level::parse, since a refusal here counts as a
// failure of the test.
Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(PipesLevel, ABadRowIsRefusedWithItsReason) {
    // In the last two cases the row reads well but its answer fails: first the sink stands at 3
    // instead of 1 and faces away from the source, then a sink for source 1 alone gets the mix of
    // 1 and 2.
    const std::pair<LevelRow, const char*> cases[] = {
        {{1, "0", "51", "0"}, "side 1 is out of range"},
        {{13, "", "", ""}, "side 13 is out of range"},
        {{2, "0^0^0", "51^61^0^0", "0^0^0^0"}, "3 answer rotations for a board of 4"},
        {{2, "3^1^0^0", "51^61^0", "3^1^0^0"}, "3 codes"},
        {{2, "3^1^0^0", "51^61^0^0", "3^1^0^x"}, "not a number"},
        {{2, "3^1^0^0", "51^61^9^0", "3^1^0^0"}, "code 9 is unknown"},
        {{2, "3^1^0^0", "54^61^0^0", "3^1^0^0"}, "code 54 is unknown"},
        {{2, "3^1^0^0", "51^67^0^0", "3^1^0^0"}, "code 67 is unknown"},
        {{2, "3^1^0^0", "51^61^0^0", "3^8^0^0"}, "rotation 8 is out of range"},
        {{2, "3^1^0^0", "51^61^0^0", "3^2^0^0"}, "fixed piece in cell 1 turns"},
        {{2, "0^0^0^0", "2^2^0^0", "0^0^0^0"}, "needs a source and a sink"},
        {{2, "3^3^0^0", "51^61^0^0", "3^3^0^0"}, "answer does not solve"},
        {{3, "3^2^1^0^0^0^0^0^0", "51^4^52^0^61^0^0^0^0", "3^0^1^0^0^0^0^0^0"}, "answer does not solve"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(Level::parse(row).error(), HasSubstr(reason)) << row.codes;
    // Rotations 7 and 5 are taken modulo four as 3 and 1, which join this pair.
    EXPECT_TRUE(Level::parse({2, "7^5^0^0", "51^61^0^0", "7^5^0^0"})) << "four to seven count as zero to three";
}

TEST(PipesPuzzle, APipeOfAllThreePrimariesCyclesAndASinkSeesTheMixOfTheFirstTwo) {
    const Level level = levelOf(kThreePrimaries);
    Puzzle puzzle(level);
    // This turns the lower tee from 0 to 2, so that it passes the mix up to piece 4, the upper
    // tee, where source 3 joins.
    puzzle.showAnswer();
    const Flood flood = puzzle.flood();
    // The two arrays part here: colours holds what the pipe carries in the end, compared what a
    // neighbouring sink is checked against. Checking the sink against colours would fail this
    // answer.
    EXPECT_EQ(flood.colours[4], kAllPrimaries);
    EXPECT_EQ(flood.compared[4], kMixOf12) << "the third primary came last";
    EXPECT_TRUE(flood.solved());
}

TEST(PipesPuzzle, TwoPrimariesMixAndFillTheSinkOfTheirMix) {
    const Level level = levelOf(kMix);
    Puzzle puzzle(level);
    Flood flood = puzzle.flood();
    EXPECT_EQ(flood.colours[1], kMixOf12);
    EXPECT_EQ(flood.verdict, Verdict::BadLink);
    // Piece 3 is the sink in cell 4: the first three cells hold pieces 0 to 2, and the empty cell
    // 3 is skipped.
    EXPECT_THAT(flood.mismatched, ElementsAre(3)) << "the tee shows the sink a shut side";

    // A tap adds one quarter turn. The tee starts at 0 and its answer is 2, so the first tap
    // leaves it at 1 and the second solves the board.
    ASSERT_TRUE(puzzle.tap(1));
    EXPECT_EQ(puzzle.flood().colours[1], 1) << "the tee turns away from the second source";
    ASSERT_TRUE(puzzle.tap(1));
    flood = puzzle.flood();
    EXPECT_TRUE(flood.solved());
    EXPECT_EQ(flood.matchedPairs, 1);
}

TEST(PipesPuzzle, ATapShortOrATapOffTheBoardLeavesItUnsolved) {
    const Level level = levelOf(kMix);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.tap(1));
    EXPECT_FALSE(puzzle.flood().solved()) << "one tap short";
    // On this board the values are -1, 9 and 12: just below the first cell, just past the last,
    // and further out.
    for (const int off : {-1, level.cellCount(), level.cellCount() + 3}) {
        EXPECT_FALSE(puzzle.canTap(off)) << off;
        EXPECT_FALSE(puzzle.tap(off)) << off;
    }
    EXPECT_FALSE(puzzle.tap(8)) << "an empty cell";
    ASSERT_TRUE(puzzle.tap(1));
    EXPECT_TRUE(puzzle.flood().solved());
    ASSERT_TRUE(puzzle.tap(1));
    EXPECT_FALSE(puzzle.flood().solved()) << "one tap past the answer";
}

TEST(PipesPuzzle, ATapTurnsBothHalvesOfACellAndOneUndoTurnsThemBack) {
    const Level level = levelOf(kDoubleElbow);
    Puzzle puzzle(level);
    const Flood crossed = puzzle.flood();
    EXPECT_EQ(crossed.verdict, Verdict::BadLink);
    // Pieces 1 and 4 are the two sinks, each joined to the source of the other.
    EXPECT_THAT(crossed.mismatched, ElementsAre(1, 4));
    EXPECT_EQ(crossed.colours[3], 1);

    // Both halves gain one modulo four, so 3 and 1 become 0 and 2 and stay two apart.
    ASSERT_TRUE(puzzle.tap(4));
    EXPECT_EQ(puzzle.rotation(2), 0);
    EXPECT_EQ(puzzle.rotation(3), 2);
    EXPECT_EQ(puzzle.flood().verdict, Verdict::Solved);

    // The undo returns the cell that it turned back. An empty history gives nullopt, because 0
    // would name a real cell.
    EXPECT_EQ(puzzle.runRollBack(), 4);
    EXPECT_EQ(puzzle.rotation(2), 3);
    EXPECT_EQ(puzzle.rotation(3), 1);
    EXPECT_EQ(puzzle.runRollBack(), std::nullopt);
}

TEST(PipesPuzzle, ACrossingStaysCrossedAndCarriesTwoColours) {
    const Level level = levelOf(kCrossing);
    Puzzle puzzle(level);
    // The level starts on its answer, and a quarter turn of a crossing joins the same opposite
    // sides again, so each tap must leave it solved. Pieces 2 and 3 are its two strands; if they
    // touched, their colours would mix and be equal.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(puzzle.tap(4));
        const Flood flood = puzzle.flood();
        EXPECT_TRUE(flood.solved());
        EXPECT_NE(flood.colours[2], flood.colours[3]);
    }
}

TEST(PipesPuzzle, ATapOnAFixedPieceIsTakenButTurnsNothing) {
    const Level level = levelOf(kLine);
    Puzzle puzzle(level);
    // The accepted tap enters the history although the source keeps its rotation: the undo at the
    // end returns cell 0, while the refused tap on cell 4 has left no entry.
    EXPECT_TRUE(puzzle.tap(0));
    EXPECT_EQ(puzzle.rotation(0), 3);
    EXPECT_FALSE(puzzle.tap(4)) << "an empty cell";
    EXPECT_EQ(puzzle.runRollBack(), 0);
}

TEST(PipesPuzzle, ADryPipeLeavesTheBoardUnfilledOnceEverySinkIsFed) {
    // Two ways from the first tee to the second; the elbow of the upper way is turned away from both.
    const Level level = levelOf({3, "3^2^2^0^0^1^0^0^0", "51^4^1^0^1^4^0^0^61", "3^2^2^0^2^1^0^0^0"});
    Puzzle puzzle(level);
    Flood flood = puzzle.flood();
    // The lower way already joins source and sink, but piece 3, the elbow in cell 4, is dry, and
    // one dry pipe is enough to withhold Solved.
    EXPECT_EQ(flood.verdict, Verdict::Unfilled);
    EXPECT_EQ(flood.colours[3], kNoColour);

    // The elbow starts at 2 and its answer is 0: this tap gives 3, where it meets one tee, and the
    // next wraps round to 0 and meets both.
    ASSERT_TRUE(puzzle.tap(4));
    EXPECT_EQ(puzzle.flood().verdict, Verdict::Open) << "wet, but one end meets nothing";
    ASSERT_TRUE(puzzle.tap(4));
    EXPECT_TRUE(puzzle.flood().solved());
}

TEST(PipesPuzzle, HintsFixAThirdEachAndTheThirdTheRest) {
    const Level level = levelOf(kLine);
    Puzzle puzzle(level);
    // The order indexes the list of turning pieces, here 1, 2 and 3, so 2, 0, 1 means pieces 3, 1,
    // 2. A third of three pieces is one piece for each hint.
    puzzle.drawHintOrder({2, 0, 1});
    EXPECT_EQ(puzzle.nextHint(), 0);
    EXPECT_THAT(puzzle.layHint(0), ElementsAre(3));
    EXPECT_TRUE(puzzle.isCellLocked(5));
    EXPECT_FALSE(puzzle.tap(5));
    EXPECT_THAT(puzzle.layHint(0), testing::IsEmpty()) << "only the next hint is laid";
    EXPECT_THAT(puzzle.layHint(7), testing::IsEmpty());
    EXPECT_THAT(puzzle.layHint(1), ElementsAre(1));
    EXPECT_THAT(puzzle.layHint(2), ElementsAre(2));
    EXPECT_TRUE(puzzle.flood().solved());
    EXPECT_EQ(puzzle.nextHint(), std::nullopt);
}

TEST(PipesPuzzle, AHintOnACrossingSetsEveryCrossing) {
    // Three networks on a board of five; two crossings in the middle row where they meet.
    const Level level = levelOf({5, "0^2^0^2^0^0^0^0^0^0^3^0^1^0^1^0^0^0^0^0^0^0^0^0^0",
                                 "0^52^0^53^0^0^2^0^2^0^51^3^2^3^61^0^2^0^2^0^0^62^0^63^0",
                                 "0^2^0^2^0^0^1^0^1^0^3^1^0^1^1^0^1^0^1^0^0^0^0^0^0"});
    Puzzle puzzle(level);
    puzzle.drawHintOrder({2, 0, 1, 3, 4, 5, 6, 7, 8});
    // Nine pieces turn here, so a hint covers three entries: 2, 0 and 1 name pieces 5, 2 and 3.
    // Piece 5 is half of the crossing in cell 11, which brings in its other half 6 and pieces 8
    // and 9 of the crossing in cell 13 before 2 and 3 follow.
    EXPECT_THAT(puzzle.layHint(0), ElementsAre(5, 6, 8, 9, 2, 3));
    EXPECT_TRUE(puzzle.isCellLocked(13));
}

TEST(PipesPuzzle, WithFewerThanThreePiecesToFixNoHintIsGiven) {
    const Level level = levelOf(kDoubleElbow);
    Puzzle puzzle(level);
    // The double elbow counts as two turning pieces and the fixed sources and sinks do not count,
    // so there are too few to share among three hints.
    EXPECT_EQ(puzzle.nextHint(), std::nullopt);
    EXPECT_THAT(puzzle.layHint(0), testing::IsEmpty());
}

TEST(PipesPuzzle, AnOrderThatIsNoPermutationIsNotTaken) {
    const Level level = levelOf(kLine);
    Puzzle puzzle(level);
    // The repeated 0 leaves out 2, so one piece would be in no hint. The refused order leaves the
    // initial 0, 1, 2 standing.
    puzzle.drawHintOrder({0, 0, 1});
    EXPECT_THAT(puzzle.hints().order, ElementsAre(0, 1, 2));
    puzzle.drawHintOrder({1, 2, 0});
    EXPECT_THAT(puzzle.hints().order, ElementsAre(1, 2, 0));
}

TEST(PipesPuzzle, APositionComesBackWholeOrNotAtAll) {
    const Level level = levelOf(kDoubleElbow);
    Puzzle puzzle(level);
    // Rotations are saved by piece: cell 4, with rotation 1 in the row, appears as its halves 3
    // and 1, and empty cells are left out.
    EXPECT_EQ(puzzle.savePosition(), "2^3^3^1^1^0");

    const std::pair<const char*, const char*> damaged[] = {
        {"2^3^3^1^1", "5 rotations for 6 pieces"},
        {"2^3^3^1^1^0^0", "7 rotations"},
        {"2^3^4^2^1^0", "rotation 4 is out of range"},
        {"2^3^-1^1^1^0", "rotation -1 is out of range"},
        {"3^3^3^1^1^0", "fixed piece 0 has turned"},
        {"2^3^3^2^1^0", "halves of cell 4 turned apart"},
        {"2^3^0^2^1^0", "already solved"},
        {"2^3^a^1^1^0", "not a number"},
    };
    for (const auto& [text, reason] : damaged) {
        EXPECT_THAT(puzzle.restorePosition(text).error(), HasSubstr(reason)) << text;
        EXPECT_EQ(puzzle.savePosition(), "2^3^3^1^1^0") << "nothing half applied";
    }
    ASSERT_TRUE(puzzle.restorePosition("2^3^1^3^1^0"));
    EXPECT_EQ(puzzle.rotation(2), 1);
    EXPECT_EQ(puzzle.rotation(3), 3);
}

TEST(PipesPuzzle, AResumedPositionKeepsItsHintsLockedAndTheirOrder) {
    const Level level = levelOf(kLine);
    Puzzle puzzle(level);
    puzzle.drawHintOrder({2, 0, 1});
    EXPECT_THAT(puzzle.layHint(0), ElementsAre(3));
    const std::string saved = puzzle.savePosition();
    // Five rotations come first, then the number of hints laid, then the hint order. Piece 3 has
    // gone from 1 to its answer 0, one hint is laid, and the order is 2, 0, 1.
    EXPECT_EQ(saved, "3^0^0^0^0^1^2^0^1");

    Puzzle resumed(level);
    ASSERT_TRUE(resumed.restorePosition(saved));
    EXPECT_EQ(resumed.savePosition(), saved);
    EXPECT_TRUE(resumed.isCellLocked(5));
    EXPECT_FALSE(resumed.tap(5));
    EXPECT_EQ(resumed.nextHint(), 1);
    EXPECT_THAT(resumed.layHint(1), ElementsAre(1)) << "the next hint follows the order of the first";

    // A position written before its hints were kept, or without hints, locks nothing and keeps the order drawn.
    ASSERT_TRUE(resumed.restorePosition("3^1^0^1^0"));
    EXPECT_FALSE(resumed.isCellLocked(5));
    EXPECT_EQ(resumed.nextHint(), 0);
    EXPECT_THAT(resumed.hints().order, ElementsAre(2, 0, 1));

    const std::pair<const char*, const char*> damaged[] = {
        {"3^0^0^0^0^1^2^0", "8 rotations for 5 pieces"},
        {"3^0^0^0^0^1^2^2^1", "hint order"},
        {"3^0^0^1^0^1^2^0^1", "piece 3 that a hint set has turned"},
        {"3^0^0^0^0^0^2^0^1", "0 hints"},
        {"3^0^0^0^0^4^2^0^1", "4 hints"},
        {"3^1^2^0^0^3^2^0^1", "already solved"},
    };
    // A fresh puzzle has no hints laid, so its saved text is the five starting rotations alone.
    Puzzle untouched(level);
    for (const auto& [text, reason] : damaged) {
        EXPECT_THAT(untouched.restorePosition(text).error(), HasSubstr(reason)) << text;
        EXPECT_EQ(untouched.savePosition(), "3^0^0^1^0") << "nothing half applied";
    }
}

TEST(PipesPuzzle, TheTutorialAsksForEachTurningPieceInOrder) {
    const Level level = levelOf(kLine);
    const Puzzle puzzle(level);
    // The steps pass over the fixed source in cell 0 and the sink in cell 8, and nullopt after the
    // last turning piece marks the end.
    EXPECT_EQ(puzzle.tutorialCell(0), 1);
    EXPECT_EQ(puzzle.tutorialCell(1), 2);
    EXPECT_EQ(puzzle.tutorialCell(2), 5);
    EXPECT_EQ(puzzle.tutorialCell(3), std::nullopt);
}

}  // namespace
}  // namespace pipes
