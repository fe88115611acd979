/*
 * Moves a finger over the board cell by cell and checks which path results, and which tone a touch
 * or a lift gives. A test that needs the finger to stay down uses drag and move, since lifting can
 * join a pair and ends the chance to take back a cut. Square boards come first, then the rules
 * that differ by kind of board, and last bridges and warps.
 */
#include "games/connect/rules/Boards.h"

namespace flow::test {
namespace {

// Puts the same five columns on another kind of board, without a bridge or a warp cell, so that a
// different result comes from the kind alone.
constexpr LevelRow columnsOn(BoardKind kind) {
    return {kind, "5", kColumnDots, kColumns};
}

TEST(ConnectStroke, OnlyDotsAndDrawnCellsTakeTheOnlyFinger) {
    Puzzle puzzle(levelOf(kSquare));
    EXPECT_FALSE(puzzle.canStart({5}));
    drag(puzzle, {0, 5, 10});
    // The first finger is still down, so even an unused dot is refused until lift().
    EXPECT_FALSE(puzzle.canStart({1}));
    puzzle.lift();
    drag(puzzle, {5, 6});
    EXPECT_EQ(puzzle.save(), "0^5^6|");
}

TEST(ConnectStroke, OtherDotsAreWallsAndAJoinedPathOnlyBacksOff) {
    Puzzle puzzle(levelOf(kSquare));
    drag(puzzle, {1, 2});
    EXPECT_EQ(puzzle.save(), "");
    // The pair is joined at 21, after which 22, 19 and the jump back to 6 are ignored. Only a step
    // back to 16, the cell before the dot, opens the path again.
    move(puzzle, {6, 11, 16, 21, 22, 19, 6});
    EXPECT_EQ(puzzle.save(), "1^6^11^16^21|");
    move(puzzle, {16, 17});
    EXPECT_EQ(puzzle.save(), "1^6^11^16^17|");
}

TEST(ConnectStroke, CuttingAPathRestoresItWhenTheFingerBacksOff) {
    Puzzle puzzle(levelOf(kSquare));
    draw(puzzle, {1, 6, 11, 16, 21});
    draw(puzzle, {2, 7, 12, 17, 22});
    // The stroke cuts colour 1 at 16 and then at 11, which leaves 1^6, and colour 2 at 12, which
    // leaves 2^7.
    drag(puzzle, {0, 5, 10, 15, 16, 11, 12});
    EXPECT_EQ(puzzle.save(), "0^5^10^15^16^11^12|1^6|2^7|");
    move(puzzle, {11, 16});
    // Leaving 12 gives colour 2 its whole path back. Colour 1 stays at 1^6 even though 11 is free
    // again, because the stroke still covers 16.
    EXPECT_EQ(puzzle.save(), "0^5^10^15^16|1^6|2^7^12^17^22|");
    move(puzzle, {15});
    EXPECT_EQ(puzzle.save(), "0^5^10^15|1^6^11^16^21|2^7^12^17^22|");
}

TEST(ConnectStroke, NeitherAJumpBackNorALaterStrokeRestoresACut) {
    Puzzle puzzle(levelOf(kSquare));
    draw(puzzle, {1, 6, 11, 16, 21});
    // The jump from 13 back to 10 shortens the stroke by three cells at once. Unlike a step by
    // step retreat, it leaves colour 1 cut at 6.
    draw(puzzle, {0, 5, 10, 11, 12, 13, 10});
    EXPECT_EQ(puzzle.save(), "0^5^10|1^6|");
    drag(puzzle, {10, 5});
    EXPECT_EQ(puzzle.save(), "0^5|1^6|");
}

TEST(ConnectStroke, ADiagonalMoveGoesRoundTheCorner) {
    struct Case {
        BoardKind kind;
        Path finger;
        const char* drawn;
    };
    using enum BoardKind;
    // From 7 to 11 the way can lead over 12 or 6, and the kind of board decides: Square and Warps
    // take 12, Bridge takes 6. From 22 to 16 only 17 is open, as 21 is another colour's dot.
    const Case cases[] = {
        {Square, {2, 7, 11}, "2^7^12^11|"},
        {Square, {2, 7, 13}, "2^7^12^13|"},
        {Square, {22, 17, 11}, "22^17^16^11|"},
        {Square, {22, 17, 13}, "22^17^12^13|"},
        {Square, {22, 16}, "22^17^16|"},
        {Warps, {2, 7, 11}, "2^7^12^11|"},
        {Bridge, {2, 7, 11}, "2^7^6^11|"},
        {Bridge, {22, 17, 11}, "22^17^12^11|"},
        {Bridge, {2, 6}, "2^7^6|"},
    };
    for (const Case& each : cases) {
        Puzzle puzzle(levelOf(columnsOn(each.kind)));
        drag(puzzle, each.finger);
        EXPECT_EQ(puzzle.save(), each.drawn);
    }
}

TEST(ConnectStroke, AFastSwipeIsRoutedRoundObstacles) {
    Puzzle puzzle(levelOf(kOpen));
    drag(puzzle, {0, 12});
    EXPECT_EQ(puzzle.save(), "0^5^10^11^12|");
    puzzle.lift();

    draw(puzzle, {9, 8, 13});
    // The short way from 12 to 14 is blocked by the other path on 13. A swipe goes round it over
    // 17, 18 and 19 rather than cutting it.
    drag(puzzle, {12, 14});
    EXPECT_EQ(puzzle.save(), "0^5^10^11^12^17^18^19^14|9^8^13|");
    move(puzzle, {4, 3});
    EXPECT_EQ(puzzle.paths().of(0).back(), 14) << "another colour's dot, and a cell that is shut in";
    move(puzzle, {12, 20});
    EXPECT_TRUE(puzzle.paths().isJoined(0));
}

TEST(ConnectStroke, OnlySquaresAndHexagonsFollowASwipe) {
    // An empty text means that the jump was ignored: the stroke stayed on its dot, and a dot alone
    // is not saved.
    const std::tuple<LevelRow, Path, const char*> cases[] = {
        {kHexagons, {2, 4}, "2^3^4|"},
        {columnsOn(BoardKind::Bridge), {0, 10}, ""},
        {columnsOn(BoardKind::Warps), {0, 10}, ""},
        {kCube, {0, 4}, ""},
    };
    for (const auto& [row, finger, drawn] : cases) {
        Puzzle puzzle(levelOf(row));
        drag(puzzle, finger);
        EXPECT_EQ(puzzle.save(), drawn);
    }
}

TEST(ConnectStroke, LiftingBesideThePartnerJoinsThePairExceptOnTheCube) {
    Puzzle square(levelOf(kSquare));
    EXPECT_EQ(draw(square, {0, 5, 10}), Tone::None);
    EXPECT_EQ(draw(square, {2, 7}), Tone::None);
    EXPECT_EQ(draw(square, {1, 6, 11, 16}), Tone::Joined);
    EXPECT_EQ(square.paths().getCountByConnect(), 1) << "the tone counts started paths too";

    Puzzle cube(levelOf(kCube));
    draw(cube, {0, 1, 4, 5});
    EXPECT_FALSE(cube.paths().isJoined(1));
    // On the cube the finger has to reach 7 itself. The pair is joined by that move, and neither
    // the lift nor a new touch on the dot gives a tone.
    EXPECT_EQ(draw(cube, {5, 7}), Tone::None);
    EXPECT_EQ(cube.touchDown({7}), Tone::None);
}

TEST(ConnectStroke, WipingAPathSoundsUnlessABridgePathIsTouchedAtItsStart) {
    using enum BoardKind;
    // Touching 10 only shortens the path, and nothing has been drawn from 1 yet, so neither makes
    // a sound. On Bridge the two ends differ: 0, where the path began, is silent and 20 is not.
    const std::tuple<BoardKind, NodeId, Tone> cases[] = {
        {Square, 0, Tone::Cancel}, {Square, 20, Tone::Cancel}, {Square, 10, Tone::None},
        {Square, 1, Tone::None},   {Bridge, 0, Tone::None},    {Bridge, 20, Tone::Cancel},
    };
    for (const auto& [kind, touched, tone] : cases) {
        Puzzle puzzle(levelOf(columnsOn(kind)));
        draw(puzzle, {0, 5, 10, 15, 20});
        EXPECT_EQ(puzzle.touchDown({touched}), tone) << touched;
    }
}

TEST(ConnectBridge, PathsCrossButCannotTurnOnABridge) {
    Puzzle puzzle(levelOf(kBridges));
    draw(puzzle, {1, 6, 11, 12});
    EXPECT_EQ(puzzle.save(), "1^6^11|") << "not even onto the next bridge";
    draw(puzzle, {10, 11, 16});
    EXPECT_EQ(puzzle.save(), "1^6^11|10^25|");
    // Two paths end on bridge 11, one on each half. The move on to 12 runs along the row, so it
    // extends the path on 25.
    draw(puzzle, {11, 12, 13, 14});
    EXPECT_EQ(puzzle.save(), "1^6^11|10^25^26^13^14|");
}

TEST(ConnectBridge, LiftingOnABridgeJoinsOnlyAlongItsHalf) {
    Puzzle puzzle(levelOf(kBridges));
    // The path reaches 11 from 6 and so lies on the upright half, which has no way to the partner
    // 10, although 10 is the next cell.
    EXPECT_EQ(draw(puzzle, {14, 13, 8, 7, 6, 11}), Tone::None);
    EXPECT_EQ(draw(puzzle, {14, 13, 12, 11}), Tone::Joined);
}

TEST(ConnectBridge, ComingBackToItsOwnBridgeBacksOff) {
    Puzzle puzzle(levelOf(kBridges));
    drag(puzzle, {10, 11, 12, 13, 8, 7, 12});
    // The return from 7 would cross the stroke's own flat half 26, so the path is cut back to that
    // half instead.
    EXPECT_EQ(puzzle.save(), "10^25^26|");
}

TEST(ConnectBridge, ATouchTrimsBothPathsButNeverAHintedOne) {
    Puzzle puzzle(levelOf(kBridges));
    draw(puzzle, {10, 11, 12, 13, 14});
    draw(puzzle, {1, 6, 11, 16, 21});
    puzzle.touchDown({11});
    EXPECT_EQ(puzzle.drawingColour(), 0);
    EXPECT_EQ(puzzle.save(), "1^6^11|10^25|");

    puzzle.layHint(0);
    draw(puzzle, {11, 16, 21});
    EXPECT_EQ(puzzle.save(), "1^6^11^16^21|10^25^26^13^14|");
}

class ConnectWarp : public testing::Test {
protected:
    Puzzle puzzle{levelOf(kWarps)};
    // Both targets are made from the board, so puzzle has to be declared before them: members are
    // initialised in the order of declaration.
    const Target left = Target::ofWarpCell(puzzle.board(), 0);
    const Target right = Target::ofWarpCell(puzzle.board(), 1);
};

TEST_F(ConnectWarp, TheFingerRestsOnTheWarpCellUntilItComesBack) {
    drag(puzzle, {11, 10});
    // This warp cell lies beside 14, while the path ends at 10, so the move does nothing.
    puzzle.moveTo(right);
    EXPECT_EQ(puzzle.save(), "11^10|");
    puzzle.moveTo(left);
    // After the crossing the finger still rests on the left side. Even 19, a neighbour of the new
    // end 14, is ignored until the finger returns to 10.
    move(puzzle, {15, 19});
    EXPECT_EQ(puzzle.save(), "11^10^14|");
    move(puzzle, {10, 15});
    EXPECT_EQ(puzzle.save(), "11^10^15|");
}

TEST_F(ConnectWarp, ACutTakesOneMoveAndTheCrossingTheNext) {
    draw(puzzle, {24, 19, 14, 9});
    drag(puzzle, {11, 10});
    puzzle.moveTo(left);
    EXPECT_EQ(puzzle.save(), "11^10|24^19|");
    puzzle.moveTo(left);
    EXPECT_EQ(puzzle.save(), "11^10^14|24^19|");
    move(puzzle, {10});
    EXPECT_EQ(puzzle.save(), "11^10|24^19^14^9|");
}

TEST_F(ConnectWarp, AWarpCellTakesUpTheFarPathUnlessThatIsLocked) {
    draw(puzzle, {11, 10, 15});
    // The right warp cell lies beside 14, but the touch takes up the path at 10, on the far side,
    // and drops 15. The move to 14 is then the crossing.
    puzzle.touchDown(right);
    move(puzzle, {14, 19});
    EXPECT_EQ(puzzle.lift(), Tone::Joined);
    EXPECT_EQ(puzzle.save(), "11^10^14^19^18|");

    puzzle.layHint(0);
    EXPECT_FALSE(puzzle.canStart(left));
    EXPECT_FALSE(puzzle.canStart(right));
}

TEST_F(ConnectWarp, LiftingJoinsNeitherFromAWarpCellNorAcrossAWarp) {
    drag(puzzle, {18, 19, 14});
    puzzle.moveTo(right);
    EXPECT_EQ(puzzle.lift(), Tone::None);
    EXPECT_EQ(puzzle.save(), "18^19^14^10|");

    Puzzle columns(levelOf({BoardKind::Warps, "5", kColumnDots, kColumns, "1^21"}));
    // The warp makes 1 and 21 neighbours, yet lifting on 1 does not join them as two adjacent dots
    // would be.
    draw(columns, {1});
    EXPECT_EQ(columns.save(), "");
}

}  // namespace
}  // namespace flow::test
