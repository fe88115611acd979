/*
 * Pins down the rules of the hue board: how a text row becomes a level, and how a puzzle on that
 * level shuffles, swaps, undoes, hints, teaches, saves and restores. A tile has the number of the
 * cell it belongs on, counted row by row from the bottom, so tile 5 is home on cell 5. A new
 * puzzle starts solved, and most tests reach their position by known swaps from there. In swap the
 * first number is a tile and the second a cell.
 */
#include <gmock/gmock.h>

#include "games/hue/rules/Puzzle.h"

namespace hue {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Black to red along the bottom, blue to magenta along the top; the four corners are fixed.
constexpr LevelRow kThree{"3x3", "0^0^0|255^0^0|255^0^255|0^0^255", "0^2^6^8"};
/// Four columns and three rows, with no fixed tile.
constexpr LevelRow kLoose{"4x3", "10^20^30|200^20^30|200^220^30|10^220^230", ""};

Level levelOf(const LevelRow& row) {
    auto level = Level::parse(row);
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(HueLevel, ABadRowIsRefusedWithItsReason) {
    // Fixed tiles are checked against the size: a 3x3 board has tiles 0 to 8, so 9 is refused. On
    // the 2x2 board three fixed tiles leave one loose, which has no other to trade places with.
    const std::pair<LevelRow, const char*> cases[] = {
        {{"3", kThree.corners, ""}, "no size"},
        {{"1x3", kThree.corners, ""}, "no size of two by two"},
        {{"3xa", kThree.corners, ""}, "no size of two by two"},
        {{"3x3", "0^0^0|255^0^0|255^0^255", ""}, "3 corners"},
        {{"3x3", "0^0^0|255^0|255^0^255|0^0^255", ""}, "not red, green and blue"},
        {{"3x3", "0^0^0|256^0^0|255^0^255|0^0^255", ""}, "colour 256^0^0 is out of range"},
        {{"3x3", kThree.corners, "0^9"}, "fixed tile 9 is off the board"},
        {{"2x2", kThree.corners, "0^1^2"}, "only 1 tiles move"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(Level::parse(row).error(), HasSubstr(reason)) << reason;
}

TEST(HueLevel, ColoursBlendAlongTheRowsAndThenDownTheColumns) {
    const Level level = levelOf(kThree);
    // Half of 255 is 127.5, which is cut down to 127. Cell 4 lies midway between the blended cells
    // 1 and 7: red stays at 127, and blue, from 0 to 255, gives 127 again.
    EXPECT_EQ(level.colours[1], (Rgb{127, 0, 0}));
    EXPECT_EQ(level.colours[7], (Rgb{127, 0, 255}));
    EXPECT_EQ(level.colours[3], (Rgb{0, 0, 127}));
    EXPECT_EQ(level.colours[4], (Rgb{127, 0, 127}));
    EXPECT_THAT(level.movable, ElementsAre(1, 3, 4, 5, 7));
}

TEST(HuePuzzle, TheShuffleDealsTheMovableTilesOverTheirOwnHomes) {
    const Level level = levelOf(kThree);
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        Random random(seed);
        Puzzle puzzle(level);
        puzzle.shuffle(random);
        EXPECT_FALSE(puzzle.solved());
        for (const int corner : {0, 2, 6, 8}) EXPECT_TRUE(puzzle.isHome(corner));
        std::vector<int> homes;
        // Sorted, the cells under the movable tiles must equal the movable list, which is
        // ascending: no cell is lost, doubled or taken from a fixed tile.
        for (const int tile : level.movable) homes.push_back(puzzle.cellOf(tile));
        std::ranges::sort(homes);
        EXPECT_EQ(homes, level.movable);
    }
    const Level two = levelOf({"2x2", kThree.corners, "0^3"});
    Random random(1);
    Puzzle puzzle(two);
    puzzle.shuffle(random);
    EXPECT_EQ(puzzle.cellOf(1), 2) << "two tiles can only trade places";
}

TEST(HuePuzzle, ADropSwapsTwoLooseTilesButNeverAFixedOrLockedOne) {
    const Level level = levelOf(kThree);
    Puzzle puzzle(level);
    EXPECT_FALSE(puzzle.swap(1, 0)) << "a fixed tile";
    EXPECT_FALSE(puzzle.swap(0, 1));
    // Tile 1 already stands on cell 1, so this drop is no move.
    EXPECT_FALSE(puzzle.swap(1, 1));
    EXPECT_TRUE(puzzle.swap(1, 5));
    EXPECT_EQ(puzzle.cellOf(1), 5);
    EXPECT_EQ(puzzle.tileOn(1), 5);
    EXPECT_TRUE(puzzle.runRollBack());
    EXPECT_TRUE(puzzle.solved());
    // One undo emptied the history, so the three refused swaps left no entry in it.
    EXPECT_FALSE(puzzle.runRollBack());
}

TEST(HuePuzzle, OneSwapFromHomeIsNotSolvedAndADropOffTheBoardIsRefused) {
    const Level level = levelOf(kLoose);
    const int count = level.tileCount();
    // A swap displaces two tiles, the fewest that can be away from home. Pairs such as 3 and 4
    // also cross from one row to the next.
    for (int tile = 0; tile + 1 < count; ++tile) {
        Puzzle puzzle(level);
        ASSERT_TRUE(puzzle.swap(tile, tile + 1));
        EXPECT_FALSE(puzzle.solved()) << "tiles " << tile << " and " << tile + 1 << " traded";
    }
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.swap(0, 1));
    // Cells run from 0 to 11 here, so these values lie just outside either end.
    for (const int off : {-1, count, count + 1}) {
        EXPECT_FALSE(puzzle.swap(0, off)) << "onto " << off;
        EXPECT_FALSE(puzzle.swap(off, 2)) << "tile " << off;
        EXPECT_FALSE(puzzle.canLift(off)) << off;
    }
    EXPECT_EQ(puzzle.cellOf(0), 1);
    EXPECT_EQ(puzzle.cellOf(2), 2);
    EXPECT_TRUE(puzzle.swap(2, count - 1)) << "the last cell is on the board";
}

TEST(HuePuzzle, AHintBringsItsRowHomeAndAReplayEveryRowUpToTheLast) {
    const Level level = levelOf(kLoose);
    Puzzle puzzle(level);
    // Tile 0 goes to cell 11 and tile 11 to cell 0; with 5 and 6 traded next, each of the three
    // rows has a tile away from home.
    ASSERT_TRUE(puzzle.swap(0, 11));
    ASSERT_TRUE(puzzle.swap(5, 6));
    EXPECT_EQ(puzzle.nextHint(), 0);
    puzzle.layHint(0);
    EXPECT_TRUE(puzzle.isHome(0) && puzzle.isLocked(0) && puzzle.isLocked(3));
    EXPECT_TRUE(puzzle.isHome(11) && !puzzle.isLocked(11)) << "the tile that stood on its home goes back to its own";
    EXPECT_FALSE(puzzle.swap(0, 5));
    EXPECT_EQ(puzzle.nextHint(), 1);

    Puzzle replayed(level);
    ASSERT_TRUE(replayed.swap(0, 11));
    ASSERT_TRUE(replayed.swap(5, 6));
    // Laying row 2 again also settles rows 0 and 1, hence the solved board and the lock on tile 6
    // of row 1. Only the row that was named enters the hints.
    replayed.layHintAgain(2);
    EXPECT_TRUE(replayed.solved());
    EXPECT_TRUE(replayed.isLocked(6));
    replayed.layHintAgain(7);
    EXPECT_THAT(replayed.hints(), ElementsAre(2)) << "a row off the board is skipped";
}

TEST(HuePuzzle, AHintLocksOnlyItsOwnRowAndLeavesTheFinishedRowsBelowFree) {
    const Level level = levelOf(kLoose);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.swap(5, 6));
    ASSERT_EQ(puzzle.nextHint(), 1) << "the bottom row is home";
    puzzle.layHint(1);
    for (int tile = 4; tile < 8; ++tile) EXPECT_TRUE(puzzle.isHome(tile) && puzzle.isLocked(tile)) << tile;
    for (int tile = 0; tile < 4; ++tile) EXPECT_FALSE(puzzle.isLocked(tile)) << tile;
    EXPECT_TRUE(puzzle.canLift(0));
}

TEST(HuePuzzle, TheLessonDragsTheLowestTileAwayOntoTheOneOnItsHome) {
    const Level level = levelOf(kLoose);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.swap(5, 2));
    // Both numbers are tiles: 2 is the lowest one away, and 5 stands on its cell.
    EXPECT_EQ(puzzle.lesson(), (std::pair{2, 5}));
    EXPECT_TRUE(puzzle.lessonTakes(2, 5) && puzzle.lessonTakes(5, 2)) << "from either tile";
    ASSERT_TRUE(puzzle.swap(2, 2));
    EXPECT_EQ(puzzle.lesson(), std::nullopt);
    EXPECT_FALSE(puzzle.lessonTakes(2, 5)) << "both are home";
}

TEST(HuePuzzle, APositionComesBackWholeOrNotAtAll) {
    const Level level = levelOf(kThree);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.swap(1, 5));
    const std::string saved = puzzle.savePosition();
    EXPECT_EQ(saved, "0^5^2^3^4^1^6^7^8");
    // Entry i of the text is the cell of tile i. Tile 1 may not take cell 0, the home of a fixed
    // tile, and tile 8 on cell 9 is refused for the cell before its being fixed matters. A solved
    // board is refused as well.
    const std::pair<const char*, const char*> damaged[] = {
        {"0^5^2^3^4^1^6^7", "8 homes for 9 tiles"},      {"0^5^2^3^4^1^6^7^x", "not a number"},
        {"2^5^0^3^4^1^6^7^8", "fixed tile 0 has moved"}, {"0^0^2^3^4^1^6^7^8", "tile 1 is on no home"},
        {"0^5^2^3^4^5^6^7^8", "two tiles on home 5"},    {"0^1^2^3^4^5^6^7^8", "already solved"},
        {"0^5^2^3^4^1^6^7^9", "tile 8 is on no home"},
    };
    for (const auto& [text, reason] : damaged) {
        EXPECT_THAT(puzzle.restorePosition(text).error(), HasSubstr(reason)) << text;
        EXPECT_EQ(puzzle.savePosition(), saved) << "nothing half applied";
    }
    Puzzle fresh(level);
    ASSERT_TRUE(fresh.restorePosition("0^7^2^3^4^5^6^1^8"));
    EXPECT_EQ(fresh.cellOf(1), 7);
}

TEST(HuePuzzle, AResumedPositionKeepsItsHintedRowsLocked) {
    const Level level = levelOf(kThree);
    Puzzle puzzle(level);
    ASSERT_TRUE(puzzle.swap(1, 5) && puzzle.swap(3, 7));
    ASSERT_EQ(puzzle.nextHint(), 0);
    puzzle.layHint(0);
    const std::string saved = puzzle.savePosition();
    // The hint sent tiles 1 and 5 home. A loose tile locked by a hint is written as -1, the fixed
    // tiles 0 and 2 of the same row keep their cells, and the tenth entry is the hinted row.
    EXPECT_EQ(saved, "0^-1^2^7^4^5^6^3^8^0");

    Puzzle resumed(level);
    ASSERT_TRUE(resumed.restorePosition(saved));
    EXPECT_EQ(resumed.savePosition(), saved);
    EXPECT_TRUE(resumed.isLocked(1));
    EXPECT_FALSE(resumed.canLift(1));
    EXPECT_TRUE(resumed.canLift(5)) << "a tile of another row that is home stays free";
    EXPECT_THAT(resumed.hints(), ElementsAre(0));
    EXPECT_EQ(resumed.nextHint(), 1);

    // The -1 entries and the hinted rows must agree in both directions: no -1 without its row, and
    // no cell given for a loose tile of a hinted row. A fixed tile may not be -1.
    const std::pair<const char*, const char*> damaged[] = {
        {"0^-1^2^7^4^5^6^3^8", "locked without a hint"},
        {"0^5^2^7^4^1^6^3^8^0", "tile 1 of a hinted row is free"},
        {"0^-1^2^7^4^5^6^3^8^3", "row 3 is off the board"},
        {"-1^-1^2^7^4^5^6^3^8^0", "tile 0 is on no home"},
    };
    for (const auto& [text, reason] : damaged) {
        EXPECT_THAT(resumed.restorePosition(text).error(), HasSubstr(reason)) << text;
        EXPECT_EQ(resumed.savePosition(), saved) << "nothing half applied";
    }
}

}  // namespace
}  // namespace hue
