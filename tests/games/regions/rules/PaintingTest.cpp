/*
 * Checks a paint level from its text row to its solved board. PaintLevel::parse refuses a bad row
 * with a reason, a Painting built on the level takes paint, erasures and hints, and save and
 * restore carry its position through one line of text. The lesson test then walks prescribed paths
 * over a four by four level. Throughout, a colour is the index of the clue that owns it, and cells
 * count from the bottom left, row by row.
 */
#include <gmock/gmock.h>

#include "games/regions/rules/Clues.h"
#include "games/regions/rules/Painting.h"

namespace regions {
namespace {

using testing::HasSubstr;

// Two rows of three: clue 3 at cell 0 owns the bottom row, clue 3 at cell 5 the top row.
PaintLevel twoRows() {
    // The result is dereferenced unchecked, so this row has to stay valid. The first list of cells
    // belongs to the first clue, which makes the bottom row colour 0 and the top row colour 1.
    return *PaintLevel::parse({"3^2", "0^5", "3^3", "0^1^2|3^4^5"});
}

TEST(PaintLevel, ABadRowIsRefusedWithItsReason) {
    // A row is paired with a piece of the reason it must give. In "0^1|3^4^5", for instance, the
    // sizes 2 and 3 agree with their clues, so cell 2 being in no region is what remains to
    // refuse.
    const std::pair<PaintRow, const char*> cases[] = {
        {{"0^2", "0", "1", "0"}, "size"},
        {{"11^2", "0", "1", "0"}, "size"},
        {{"3", "0", "1", "0"}, "columns^rows"},
        {{"3^2", "0^9", "3^3", "0^1^2|3^4^5"}, "off the board"},
        {{"3^2", "0^0", "3^3", "0^1^2|3^4^5"}, "two clues"},
        {{"3^2", "0^5", "3^47", "0^1^2|3^4^5"}, "no clue"},
        {{"3^2", "0^5", "3", "0^1^2|3^4^5"}, "2 clue cells but 1"},
        {{"3^2", "0^5", "2^3", "0^1|3^4^5"}, "leaves cells out"},
        {{"3^2", "0^5", "3^3", "0^1^2|2^3^4^5"}, "two regions"},
        {{"3^2", "0^5", "2^3", "0^1|2^3^4^5"}, "does not fit"},
        {{"3^2", "0^5", "3^3", "0^1^2^3^4^5"}, "two clues"},
        {{"3^2", "0^5", "3^3", "0^1^x|3^4^5"}, "x"},
        {{"8^2", "0^1^2^3^4^5^6^7^8^9^10^11^12^13^14^15", "1^1^1^1^1^1^1^1^1^1^1^1^1^1^1^1",
          "0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15"},
         "more than 15"},
    };
    for (const auto& [row, reason] : cases) {
        const auto level = PaintLevel::parse(row);
        // Stops here if the row was accepted, since error() below may be read only from a refused
        // result.
        ASSERT_FALSE(level) << row.answer;
        EXPECT_THAT(level.error(), HasSubstr(reason));
    }
}

TEST(Painting, PaintingAndErasingTouchOnlyPlainUnlockedCells) {
    const PaintLevel level = twoRows();
    Painting painting(level);
    EXPECT_FALSE(painting.canStartAt(1));
    EXPECT_TRUE(painting.canStartAt(0));
    EXPECT_TRUE(painting.paint(2, 0));
    // The cell already has colour 0, so painting it again changes nothing and reports false.
    EXPECT_FALSE(painting.paint(2, 0));
    EXPECT_FALSE(painting.paint(5, 0));
    EXPECT_EQ(painting.colourOf(5), 1);
    painting.erase(0);
    EXPECT_EQ(painting.colourOf(0), 0);
    painting.erase(2);
    EXPECT_EQ(painting.colourOf(2), kWhite);
}

TEST(Painting, ACellOffTheGridTakesNoPaint) {
    const PaintLevel level = twoRows();
    Painting painting(level);
    for (const int cell : {-1, 6, 7}) {
        EXPECT_FALSE(painting.canStartAt(cell)) << cell;
        EXPECT_FALSE(painting.paint(cell, 0)) << cell;
        painting.erase(cell);
    }
    // The refused calls must leave the six real cells as they began: the clue cells 0 and 5 in
    // their own colours and the rest white.
    for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(painting.colourOf(cell), cell == 0 ? 0 : cell == 5 ? 1 : kWhite);
}

TEST(Painting, ItIsSolvedWhenEveryClueHoldsAndNoCellIsWhite) {
    // A rectangle may hold with fewer cells than its answer, leaving white cells.
    const PaintLevel block = *PaintLevel::parse({"3^2", "0", "10", "0^1^2^3^4^5"});
    // Cells 0, 1, 3 and 4 form a two by two block, enough for clue 10, while 2 and 5 stay white.
    // Holding clues alone therefore must not count as solved.
    Painting square(block);
    for (const int cell : {1, 3, 4}) square.paint(cell, 0);
    EXPECT_TRUE(square.allCluesHold());
    EXPECT_TRUE(square.hasWhite());
    EXPECT_FALSE(square.solved());

    const PaintLevel rows = twoRows();
    Painting painting(rows);
    for (const int cell : {1, 2}) painting.paint(cell, 0);
    EXPECT_TRUE(painting.holds(0));
    EXPECT_FALSE(painting.holds(1));
    for (const int cell : {3, 4}) painting.paint(cell, 1);
    EXPECT_TRUE(painting.solved());
}

TEST(Painting, AHintWhitensStrayCellsOfItsColourAndLocksItsRegion) {
    const PaintLevel level = twoRows();
    Painting painting(level);
    painting.paint(3, 0);
    painting.paint(1, 1);
    // Cell 3 wears colour 0 outside its region and goes white; cell 1 wears colour 1 inside region
    // 0 and is repainted with 0.
    painting.layHint(0);
    EXPECT_EQ(painting.colourOf(3), kWhite);
    EXPECT_EQ(painting.colourOf(1), 0);
    EXPECT_TRUE(painting.isHinted(1));
    EXPECT_TRUE(painting.regionComplete(0));
    EXPECT_FALSE(painting.paint(2, 1));
    EXPECT_FALSE(painting.canStartAt(0));

    Random random(7);
    // Region 0 is already hinted, so 1 is the one choice left whatever the random draw; repeating
    // it catches a pick that would be right by luck.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(painting.pickHint(random), 1);
    painting.layHint(1);
    EXPECT_TRUE(painting.solved());
    EXPECT_EQ(painting.pickHint(random), -1);
}

TEST(Painting, APositionComesBackWithItsHintsLocked) {
    const PaintLevel level = twoRows();
    Painting painting(level);
    painting.paint(3, 1);
    painting.layHint(0);
    const std::string line = painting.save(7);
    // After the level number come the colours of cells 0 to 5, with 15 for white: the hint filled
    // 0 to 2, paint gave cell 3 colour 1, cell 4 is blank and cell 5 is a clue. The part after the
    // bar lists the hinted regions.
    EXPECT_EQ(line, "7^0^0^0^1^15^1|h^0");

    const auto back = Painting::restore(level, 7, line);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->colours(), painting.colours());
    EXPECT_TRUE(back->isHinted(2));
    EXPECT_FALSE(back->isHinted(3));
    EXPECT_TRUE(back->holds(0));
    EXPECT_EQ(back->hints(), std::vector<int>{0});
}

TEST(Painting, ADamagedPositionIsRefusedWhole) {
    const PaintLevel level = twoRows();
    // The lines vary around "7^0^15^15^15^15^1", the untouched board of level 7. A hint on region
    // 0 needs cells 0 to 2 in colour 0, so with white cells there "h^0" is refused, and so is a
    // finished board.
    const std::pair<const char*, const char*> cases[] = {
        {"8^0^15^15^15^15^1", "not of level"},
        {"7^0^15^15^15^1", "5 colours"},
        {"7^0^15^x^15^15^1", "x"},
        {"7^0^5^15^15^15^1", "no clue has colour 5"},
        {"7^0^-2^15^15^15^1", "no clue has colour -2"},
        {"7^1^15^15^15^15^1", "clue cell 0"},
        {"7^0^15^15^15^15^1|h^4", "names no region"},
        {"7^0^15^15^15^15^1|h^0", "not as in the answer"},
        {"7^0^0^0^1^1^1|h^0^0", "twice"},
        {"7^0^0^0^1^15^1|0", "no list of hints"},
        {"7^0^0^0^1^1^1", "already solved"},
        {"1", "not of level"},
    };
    for (const auto& [line, reason] : cases) {
        const auto restored = Painting::restore(level, 7, line);
        ASSERT_FALSE(restored) << line;
        EXPECT_THAT(restored.error(), HasSubstr(reason)) << line;
    }
}

TEST(PaintLesson, TheFourByFourLessonGoesRegionByRegion) {
    const auto level = PaintLevel::parse({"4^4", "2^13^10", "6^6^4", "2^6^7^3^11^15|13^14^12^8^4^0|10^9^5^1"});
    ASSERT_TRUE(level) << level.error();
    const auto lesson = PaintLesson::of(4);
    ASSERT_TRUE(lesson);
    ASSERT_EQ(lesson->paths.size(), 3u);
    for (std::size_t step = 0; step < lesson->paths.size(); ++step) {
        for (const int cell : lesson->paths[step]) EXPECT_TRUE(PaintLesson::allows(*level, step, cell));
        // A path has to begin on the clue of its own step, as a plain white cell cannot start a
        // stroke.
        EXPECT_EQ(lesson->paths[step].front(), level->clues[step].cell);
    }
    // Cell 13 is the second clue, so it stays closed while step 0 is being painted.
    EXPECT_FALSE(PaintLesson::allows(*level, 0, 13));

    Painting painting(*level);
    EXPECT_FALSE(PaintLesson::stepDone(painting, 0));
    for (const int cell : lesson->paths[0]) painting.paint(cell, 0);
    EXPECT_TRUE(PaintLesson::stepDone(painting, 0));
    EXPECT_FALSE(PaintLesson::of(5));
}

}  // namespace
}  // namespace regions
