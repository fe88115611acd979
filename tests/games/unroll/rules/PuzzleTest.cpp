/*
 * Checks the sliding tile puzzle from its text row to the search for a solution. Level::parse
 * turns a LevelRow into a Level or an error, Puzzle plays slides on that level and can take them
 * back, walk() follows the ball over the tiles as they lie, and findSlides looks for the slides
 * that bring it home. The lesson level, solved in two slides, is the board for nearly all of the
 * tests. Rows and the fixed cell message count cells from 1, while the code counts them from 0.
 */
#include <gmock/gmock.h>

#include "games/unroll/rules/Puzzle.h"

namespace {

using namespace unroll;

/// 4 by 4, counted from the bottom left. The track runs down from the cap in cell 12, along the bottom row to the cap
/// in cell 3. Cells 8 and 1 are empty: the tile in 9 must slide left and the one in 5 down.
constexpr LevelRow kLesson{4, "13^9^5^1^2^3^4", "3", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"};

// Track entry 13 becomes cell 12, fixed entry 3 becomes cell 2, and a 99 leaves its cell empty.
Level lesson() {
    auto level = Level::parse(kLesson);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(UnrollLevel, RefusesARowThatCannotBePlayedWithItsReason) {
    struct Case {
        LevelRow row;
        const char* reason;
    };
    // The 4 by 4 rows are the lesson with one thing spoiled, so the named reason is the one that
    // must be found. Fixed entry 2 is cell 1, which holds 99. In the row that does not fit, cell 4
    // gets a kind 2 where the track runs upright, and cell 15 takes the kind 1 in exchange, so the
    // counts still suffice. In the row after it only cell 4 still holds kind 1, but the track
    // needs two, in cells 8 and 4.
    const Case cases[] = {
        {{2, "1^2^3", "", "71^2^73^99"}, "side"},
        {{4, "13^9^5^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1"}, "15 kinds"},
        {{4, "13^9^5^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^8"}, "kind 8"},
        {{4, "13^9^5^1^2^3^4", "", "4^1^2^73^1^2^0^3^2^1^5^6^74^0^1^2"}, "empty"},
        {{4, "13^9^5^1^2^3^17", "", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"}, "off the board"},
        {{4, "13^9^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"}, "do not touch"},
        {{4, "13^9^5^1^2^3^4", "", "4^99^2^2^1^2^0^3^99^1^5^6^74^0^1^2"}, "end cap"},
        {{4, "13^9^5^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^1^5^6^72^0^1^2"}, "begin cap"},
        {{4, "13^9^5^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^1^5^6^74^71^1^2"}, "caps off the track"},
        {{4, "13^9^5^1^2^3^4", "2", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"}, "fixed cell 2 is empty"},
        {{4, "13^9^5^1^2^3^4", "5", "4^99^2^73^2^2^0^3^99^1^5^6^74^0^1^1"}, "does not fit"},
        {{4, "13^9^5^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^0^5^6^74^0^0^2"}, "more tiles of kind 1"},
        {{4, "13^9^9^5^1^2^3^4", "", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"}, "twice"},
    };
    for (const Case& each : cases) {
        const auto level = Level::parse(each.row);
        ASSERT_FALSE(level) << each.reason;
        EXPECT_THAT(level.error(), testing::HasSubstr(each.reason));
    }
}

TEST(UnrollLevel, CapsNeverMoveAndFixedCellsStay) {
    const Level level = lesson();
    EXPECT_FALSE(level.tileMovable[level.beginTile]);
    EXPECT_FALSE(level.tileMovable[level.endTile]);
    EXPECT_EQ(level.fixedCells, std::vector<int>{2});
    // 16 cells less the two empty ones. Caps count as tiles too.
    EXPECT_EQ(level.tileCells.size(), 14u);
    // Takes a place on the track, not a cell: place 3 is cell 0, where the track turns from the
    // left column into the bottom row.
    EXPECT_EQ(level.trackKind(3), kind::kUpRight);
}

TEST(UnrollPuzzle, TheLessonsTwoSlidesCarryTheBallHome) {
    const Level level = lesson();
    Puzzle puzzle(level);
    EXPECT_FALSE(puzzle.solved());
    EXPECT_EQ(puzzle.walk().rolls.size(), 1u) << "the ball stops at the empty cell under its cap";
    ASSERT_TRUE(puzzle.move(kLessonMoves[0]));
    EXPECT_FALSE(puzzle.solved());
    ASSERT_TRUE(puzzle.move(kLessonMoves[1]));
    const Walk walk = puzzle.walk();
    ASSERT_TRUE(walk.home);
    // One roll for each track cell, both caps included: 12, 8, 4, 0, 1, 2, 3. Roll 3 is therefore
    // the corner in cell 0.
    ASSERT_EQ(walk.rolls.size(), 7u);
    EXPECT_EQ(walk.rolls[3].cell, 0);
    EXPECT_EQ(walk.rolls[3].in, Side::Up);
    EXPECT_EQ(walk.rolls[3].out, Side::Right);
    EXPECT_EQ(walk.rolls.back().in, Side::Left);
}

TEST(UnrollPuzzle, ASlideNeedsAMovableTileAndAnEmptyCellBesideIt) {
    const Level level = lesson();
    Puzzle puzzle(level);
    EXPECT_FALSE(puzzle.move({9, Side::Up})) << "a tile is in the way";
    // Cell 8 below the cap is empty, so only the rule for caps can refuse this. Likewise cell 1
    // beside the fixed tile in cell 2 is empty.
    EXPECT_FALSE(puzzle.move({12, Side::Down})) << "a cap never moves";
    EXPECT_FALSE(puzzle.move({2, Side::Left})) << "a fixed tile never moves";
    EXPECT_FALSE(puzzle.move({0, Side::Left})) << "the board ends";
    EXPECT_FALSE(puzzle.move({8, Side::Right})) << "nothing is in an empty cell";
    EXPECT_TRUE(puzzle.move({0, Side::Right}));
    // tileAt gives a tile's number, which stays with it as it slides, or -1 for an empty cell.
    EXPECT_EQ(puzzle.tileAt(1), 0);
    EXPECT_EQ(puzzle.tileAt(0), -1);
    EXPECT_TRUE(puzzle.undo());
    EXPECT_EQ(puzzle.tileAt(0), 0);
    EXPECT_FALSE(puzzle.undo());
}

TEST(UnrollPuzzle, ASlideFromOffTheBoardIsRefused) {
    const Level level = lesson();
    Puzzle puzzle(level);
    // Cell -1 slid right or cell 16 slid down would land on the board, so the start cell has to be
    // checked as well as the goal.
    for (const int cell : {-1, level.cellCount(), level.cellCount() + 4}) {
        for (const Side side : {Side::Left, Side::Right, Side::Up, Side::Down}) {
            EXPECT_FALSE(puzzle.canMove({cell, side})) << cell;
            EXPECT_FALSE(puzzle.move({cell, side})) << cell;
        }
    }
    EXPECT_FALSE(puzzle.undo()) << "nothing moved";
}

TEST(UnrollPuzzle, TheWalkNeverEntersATileTwice) {
    // From the cap in cell 0 the ball runs up, right, up, left and down again into cell 3, where it stops.
    const auto level = Level::parse({3, "1^4^5^2^3", "", "72^4^73^5^3^99^5^6^6"});
    ASSERT_TRUE(level) << level.error();
    const Walk walk = Puzzle(*level).walk();
    EXPECT_FALSE(walk.home);
    // The rolls are cells 0, 3, 4, 7 and 6. Without the stop at cell 3 the ball would circle for
    // ever.
    ASSERT_EQ(walk.rolls.size(), 5u);
    EXPECT_EQ(walk.rolls.back().cell, 6);
    EXPECT_EQ(walk.rolls.back().out, Side::Down);
}

TEST(UnrollPuzzle, AHintShowsUntilTheNextSlideButUndoKeepsIt) {
    const Level level = lesson();
    Puzzle puzzle(level);
    ASSERT_EQ(puzzle.nextHint(), 0);
    puzzle.layHint(0);
    EXPECT_TRUE(puzzle.hintShown());
    // While a hint lies on the board there is no next one to offer.
    EXPECT_FALSE(puzzle.nextHint());
    puzzle.move(kLessonMoves[0]);
    EXPECT_FALSE(puzzle.hintShown());
    puzzle.layHint(0);
    puzzle.undo();
    EXPECT_TRUE(puzzle.hintShown());
}

TEST(UnrollPuzzle, APositionIsReadBackAllOrNothing) {
    const Level level = lesson();
    Puzzle puzzle(level);
    puzzle.move(kLessonMoves[0]);
    const std::string saved = puzzle.savePosition();
    // A row and a column for each tile, in tile order. Tile 7 began in cell 9 and now reads 2^0,
    // which is 2 * 4 + 0 = cell 8.
    EXPECT_THAT(saved, testing::StartsWith("0^0^0^2^0^3^1^0^1^1^1^2^1^3^2^0^2^2"));

    const struct {
        std::string text;
        const char* reason;
    } bad[] = {
        {"0^0", "numbers for"},
        {saved + "^1^1", "numbers for"},
        {"0^0^0^0" + saved.substr(7), "share"},
        {"0^4" + saved.substr(3), "off the board"},
        {"0^0^0^1" + saved.substr(7), "fixed tile"},
        {"0^x" + saved.substr(3), "not a number"},
    };
    for (const auto& each : bad) {
        Puzzle fresh(level);
        const Status restored = fresh.restorePosition(each.text);
        ASSERT_FALSE(restored) << each.text;
        EXPECT_THAT(restored.error(), testing::HasSubstr(each.reason));
        EXPECT_EQ(fresh.savePosition(), Puzzle(level).savePosition()) << "nothing changed";
    }
    Puzzle resumed(level);
    ASSERT_TRUE(resumed.restorePosition(saved));
    EXPECT_EQ(resumed.savePosition(), saved);
    EXPECT_FALSE(resumed.undo()) << "the slides before a restore are gone";
}

TEST(UnrollSearch, FindsTheFewestSlidesToTheTrack) {
    const Level level = lesson();
    Puzzle puzzle(level);
    const auto slides = findSlides(puzzle);
    ASSERT_TRUE(slides);
    ASSERT_EQ(slides->size(), 2u);
    for (const Move slide : *slides) ASSERT_TRUE(puzzle.move(slide));
    EXPECT_TRUE(puzzle.solved());
    // An empty list means already solved, while no list at all means the search gave up.
    EXPECT_EQ(findSlides(puzzle), std::vector<Move>{});
    EXPECT_FALSE(findSlides(Puzzle(level), 1)) << "it gives up past its limit";
}

}  // namespace
