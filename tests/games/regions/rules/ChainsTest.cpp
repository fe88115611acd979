/*
 * Drives the rules of the arm game without a screen. A finger is press on a cell, drag to a
 * column, a row or both, and then lift; a drag keeps to one axis until the lift. Three kinds of
 * index are in use: press, ownerOf and isHinted take cells, countOf and met take numbers in the
 * order of the level, and hints take groups, the places of the arms in the answer. ChainLesson
 * works on top of Chains: guard limits what it accepts, and lifted judges each finished stroke.
 */
#include <set>

#include <gmock/gmock.h>

#include "games/regions/rules/Chains.h"

namespace regions {
namespace {

using testing::HasSubstr;
using Kind = ChainStep::Kind;

// 0 1 2 in the bottom row: a 3 at 0 goes up, a 3 at 2 goes up, a 3 at 4 takes 1 and 7.
ChainLevel threeByThree() {
    // The number on cell 4 has index 2 and two arms, groups 2 and 3. With its own cell it counts
    // 4, 1 and 7, which makes 3.
    return *ChainLevel::parse({"3^3", "3^3^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7"});
}

// Four numbers of 4 along the bottom, each with its arm straight up.
ChainLevel columns() {
    // Each number needs its whole column, for example 0, 4, 8 and 12 for number 0, so there is a
    // single long arm to cut or pull back.
    return *ChainLevel::parse({"4^4", "4^4^4^4", "0^1^2^3", "0^4^8^12|1^5^9^13|2^6^10^14|3^7^11^15"});
}

TEST(ChainLevel, ABadRowIsRefusedWithItsReason) {
    // The columns are the size, the numbers, their cells and the answer's arms. In the row with
    // 3^4^3 the arm 2^5^8 gives three cells to a number of 4. The longer text "two arms one way"
    // is used for 0^3 beside 0^3^6 because "two arms" alone also fits two numbers claiming one
    // cell.
    const std::pair<ChainRow, const char*> cases[] = {
        {{"3^2", "3", "0", "0^3"}, "not square"},
        {{"11^11", "1", "0", "0"}, "not 1 to 10"},
        {{"3^3", "0^3^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7"}, "below 1"},
        {{"3^3", "3^3^3", "0^2^9", "0^3^6|2^5^8|4^1|4^7"}, "off the board"},
        {{"3^3", "3^3^3", "0^2^2", "0^3^6|2^5^8|4^1|4^7"}, "two numbers"},
        {{"3^3", "3^3^3", "0^2^4", "0^3^7|2^5^8|4^1|4^6"}, "not straight"},
        {{"3^3", "3^3^3", "0^2^4", "3^6|2^5^8|4^1|4^7"}, "no number"},
        {{"3^3", "3^3^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7|4^3"}, "two arms"},
        {{"3^3", "3^3^3", "0^2^4", "0^3^6|2^5^8|4^1"}, "leave cell 7 out"},
        {{"3^3", "3^4^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7"}, "counts 3, not 4"},
        {{"3^3", "3^3^3", "0^2^4", "0^1^2|0^3^6|2^5^8|4^7"}, "runs over a number"},
        {{"3^3", "3^3^3", "0^2^4", "0^3|0^3^6|2^5^8|4^1|4^7"}, "two arms one way"},
    };
    for (const auto& [row, reason] : cases) {
        const auto level = ChainLevel::parse(row);
        ASSERT_FALSE(level) << row.arms;
        EXPECT_THAT(level.error(), HasSubstr(reason)) << row.arms;
    }
}

TEST(Chains, AnArmGrowsStraightAndStopsWhenItsNumberIsMet) {
    const ChainLevel level = columns();
    Chains chains(level);
    // A bare cell gives no start; a drag begins on a number or on an arm already drawn.
    EXPECT_FALSE(chains.press(4));
    ASSERT_TRUE(chains.press(0));
    EXPECT_EQ(chains.drag(std::nullopt, 1).cell, 4);
    EXPECT_EQ(chains.drag(1, std::nullopt).kind, Kind::None) << "a turn is refused";
    EXPECT_EQ(chains.drag(0, 2).cell, 8);
    const ChainStep last = chains.drag(0, 3);
    // This is the fourth cell counting the number itself, so the number is met.
    EXPECT_EQ(last.kind, Kind::Linked);
    EXPECT_EQ(last.shade, 4);
    EXPECT_TRUE(chains.met(0));
    EXPECT_TRUE(chains.lift());
    EXPECT_EQ(chains.ownerOf(12), 0);
    EXPECT_EQ(chains.beforeOf(4), 0);
    EXPECT_EQ(chains.beforeOf(8), 4);
}

TEST(Chains, PullingBackFreesCellsAndTheNumberKeepsTheLastAxis) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    chains.press(0);
    chains.drag(std::nullopt, 1);
    chains.drag(std::nullopt, 2);
    EXPECT_EQ(chains.drag(std::nullopt, 1).kind, Kind::PulledBack);
    EXPECT_EQ(chains.ownerOf(6), -1);
    // Row 0 is the number's own row: the arm is empty now, but the drag goes on from cell 0.
    EXPECT_EQ(chains.drag(std::nullopt, 0).kind, Kind::PulledBack);
    EXPECT_EQ(chains.ownerOf(3), -1);
    EXPECT_EQ(chains.current(), 0);
    EXPECT_EQ(chains.drag(1, std::nullopt).kind, Kind::None) << "back at the number, the drag stays upright";
    // Lifting ends the hold on the axis, so a new press on the same number may go sideways.
    chains.lift();
    ASSERT_TRUE(chains.press(0));
    EXPECT_EQ(chains.drag(1, std::nullopt).cell, 1);
}

TEST(Chains, PressingInsideAnArmCutsWhatLiesBeyond) {
    const ChainLevel level = columns();
    Chains chains(level);
    chains.press(1);
    for (const int row : {1, 2, 3}) chains.drag(std::nullopt, row);
    chains.lift();
    // Number 1 covered 5, 9 and 13. Pressing on 5 alone, before any drag, frees the two cells
    // beyond and leaves a count of 2.
    ASSERT_TRUE(chains.press(5));
    EXPECT_EQ(chains.ownerOf(9), -1);
    EXPECT_EQ(chains.countOf(1), 2);
}

TEST(Chains, DraggingOntoTheFirstCellOfAnArmRemovesIt) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    chains.press(0);
    chains.drag(std::nullopt, 1);
    chains.drag(std::nullopt, 2);
    chains.lift();
    chains.press(0);
    // The same drag does two things in turn: on a finished arm the first takes it away, and the
    // next, finding the cell free, draws it again.
    EXPECT_EQ(chains.drag(std::nullopt, 1).kind, Kind::Removed);
    EXPECT_EQ(chains.countOf(0), 1);
    EXPECT_EQ(chains.drag(std::nullopt, 1).cell, 3) << "and drawing on draws it anew";
}

TEST(Chains, RunningIntoAnotherArmCutsItThereButANumberStopsTheDrag) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    chains.press(0);
    EXPECT_EQ(chains.drag(1, std::nullopt).cell, 1);
    // Cell 2 holds a number, which no arm may cover, so the arm stays at cell 1.
    EXPECT_EQ(chains.drag(2, std::nullopt).kind, Kind::None);
    chains.lift();
    ASSERT_TRUE(chains.press(4));
    // A single joined cell is reported as Linked here, although the 3 has only two of its cells.
    // Cell 1 was the whole arm of number 0, which falls back to a count of 1.
    EXPECT_EQ(chains.drag(std::nullopt, 0).kind, Kind::Linked);
    EXPECT_EQ(chains.ownerOf(1), 2);
    EXPECT_EQ(chains.countOf(0), 1);
}

TEST(Chains, ItIsSolvedOnlyWhenEveryCellIsCoveredAndEveryNumberMet) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    const auto drawUp = [&](int number, int column) {
        chains.press(number);
        chains.drag(column, 1);
        chains.drag(column, 2);
        chains.lift();
    };
    drawUp(0, 0);
    drawUp(2, 2);
    EXPECT_FALSE(chains.solved());
    chains.press(4);
    chains.drag(std::nullopt, 0);
    chains.lift();
    EXPECT_FALSE(chains.solved()) << "the 3 at 4 is met, but 7 is bare";
    chains.press(4);
    chains.drag(std::nullopt, 2);
    // Solved while the finger is still down, with no lift needed; from then on the board takes no
    // new press.
    EXPECT_TRUE(chains.solved());
    EXPECT_FALSE(chains.press(0));
}

// Eleven numbers, so the first and the last share a colour. Group 4 gives 15 to the last; the first may take it.
ChainLevel sharedColours() {
    // The numbers of 1 need no arm, so ten other cells are out of the way and only 15 is in
    // dispute. The arm 14^15 is group 4 but belongs to number 10: groups and numbers do not run in
    // step.
    return *ChainLevel::parse({"4^4", "2^2^2^2^1^1^1^1^1^1^2", "11^0^1^2^3^8^9^10^12^13^14", "11^7|0^4|1^5|2^6|14^15"});
}

TEST(Chains, AHintTellsGroupsByOwnerEvenWhenColoursRepeat) {
    const ChainLevel level = sharedColours();
    // Cell 11 is drawn up to 15 instead of down to 7, so groups 0 and 4 are open while 1, 2 and 3
    // are drawn as in the answer.
    auto chains = Chains::restore(level, 5, "5|11^15|0^4|1^5|2^6|");
    ASSERT_TRUE(chains) << chains.error();
    std::set<int> picked;
    Random random(3);
    // Forty draws from a fixed seed, to see both open groups come up and none of the finished
    // ones.
    for (int i = 0; i < 40; ++i) picked.insert(chains->pickHint(random));
    EXPECT_EQ(picked, (std::set<int>{0, 4}));

    // Takes 15 from number 0, whose wrong arm vanishes with it, and locks the cells of number 10,
    // its own cell 14 included.
    chains->layHint(4);
    EXPECT_EQ(chains->ownerOf(15), 10);
    EXPECT_EQ(chains->countOf(0), 1);
    EXPECT_TRUE(chains->isHinted(14));
    EXPECT_FALSE(chains->press(15));
    chains->layHint(0);
    EXPECT_TRUE(chains->solved());
    // The answer for nothing left to hint, as groups count from 0.
    EXPECT_EQ(chains->pickHint(random), -1);
}

TEST(Chains, AHintRedrawsAllArmsOfItsNumberAndEndsTheDrag) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    chains.press(0);
    chains.drag(1, std::nullopt);
    chains.lift();
    chains.press(2);
    // No lift follows, so the hint arrives in the middle of a drag.
    chains.drag(std::nullopt, 1);
    // Group 2 is only the arm 4^1, yet 4^7 is drawn as well because both belong to the number on
    // 4. The list of hints still names just the group that was asked for.
    chains.layHint(2);
    EXPECT_FALSE(chains.current());
    EXPECT_EQ(chains.ownerOf(1), 2);
    EXPECT_EQ(chains.ownerOf(7), 2);
    EXPECT_EQ(chains.countOf(0), 1);
    EXPECT_EQ(chains.ownerOf(5), 1) << "other numbers keep what the hint does not need";
    EXPECT_EQ(chains.hints(), std::vector<int>{2});
}

TEST(Chains, APositionComesBackWithItsHintsLocked) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    chains.press(0);
    chains.drag(std::nullopt, 1);
    chains.lift();
    chains.layHint(3);
    const std::string line = chains.save(12);
    // The line holds the level's id, the arms as drawn, and last the hinted groups after an h.
    EXPECT_EQ(line, "12|0^3|4^1|4^7|h^3");
    auto back = Chains::restore(level, 12, line);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->save(12), line);
    EXPECT_TRUE(back->isHinted(7));
    // The hint was for group 3, the arm to 7, but cell 1 on the number's other arm is locked too.
    EXPECT_FALSE(back->press(1));
}

TEST(Chains, ADamagedPositionIsRefusedWhole) {
    const ChainLevel level = threeByThree();
    // The level has groups 0 to 3, so h^9 names none, while h^3 exists but its arm 4^7 is not
    // among those drawn. Three arms from cell 4 make 4 cells for a 3. The last line is the full
    // answer, which is refused as a position to go on from.
    const std::pair<const char*, const char*> cases[] = {
        {"13|0^3|", "not of level"},
        {"12|0^3^99|", "not straight"},
        {"12|0^3^3|", "not straight"},
        {"12|0^3|4^3|", "two arms"},
        {"12|3^6|", "no number"},
        {"12|0^3|0^3^6|", "two arms one way"},
        {"12|4^1|4^7|4^3|", "counts over"},
        {"12|0^x|", "x"},
        {"12|0|", "has no cell"},
        {"12|0^3|h^9", "names no group"},
        {"12|0^3|h^3", "not drawn as the answer"},
        {"12|h^0|0^3|", "before arms"},
        {"12|0^3^6|2^5^8|4^1|4^7|", "already solved"},
    };
    for (const auto& [line, reason] : cases) {
        const auto restored = Chains::restore(level, 12, line);
        ASSERT_FALSE(restored) << line;
        EXPECT_THAT(restored.error(), HasSubstr(reason)) << line;
    }
}

TEST(ChainLesson, ThePullBackLessonPullsOnlyItsArmBackAndTakesAnyArmOfTheAnswer) {
    const ChainLevel level = columns();
    Chains chains(level);
    auto lesson = ChainLesson::of(level, 1);
    ASSERT_TRUE(lesson);
    // Begin draws the arm that has to be pulled back, and guard then sets the limits on what may
    // be pressed. The hand's path runs from the arm's end at 12 down to its number.
    lesson->begin(chains);
    EXPECT_EQ(chains.countOf(0), 4);
    lesson->guard(chains);
    EXPECT_EQ(lesson->handPath(), (std::vector<int>{12, 8, 4, 0}));
    EXPECT_FALSE(chains.press(8)) << "the pulled arm is taken only at its end";

    ASSERT_TRUE(chains.press(1)) << "another number's arm of the answer";
    // One drag may cross several rows: from row 0 to row 3 it has to cover 5, 9 and 13 for the arm
    // to be whole.
    chains.drag(std::nullopt, 3);
    chains.lift();
    EXPECT_TRUE(lesson->lifted(chains, 1));
    EXPECT_FALSE(lesson->over());
    ASSERT_TRUE(chains.press(2));
    chains.drag(std::nullopt, 1);
    chains.lift();
    EXPECT_FALSE(lesson->lifted(chains, 2)) << "half an arm is a miss";
    EXPECT_EQ(lesson->handPath(), (std::vector<int>{12, 8, 4, 0}));

    ASSERT_TRUE(chains.press(12));
    for (const int cell : {8, 4, 0}) {
        const ChainStep step = chains.drag(std::nullopt, level.grid.rowOf(cell));
        ASSERT_EQ(step.kind, Kind::PulledBack) << cell;
        // The lesson hears of each cell the finger comes back to. It is over on reaching 0, before
        // the lift.
        lesson->pulledBack(step.cell);
    }
    EXPECT_TRUE(lesson->over());
    chains.lift();
    EXPECT_TRUE(lesson->lifted(chains, 0));
    EXPECT_TRUE(chains.press(3));
}

TEST(ChainLesson, TheFirstLessonTakesTheArmsInAnyOrderEachFromItsOwnNumber) {
    const ChainLevel level = threeByThree();
    Chains chains(level);
    auto lesson = ChainLesson::of(level, 0);
    ASSERT_TRUE(lesson);
    lesson->guard(chains);
    EXPECT_EQ(lesson->handPath(), (std::vector<int>{0, 3, 6}));
    ASSERT_TRUE(chains.press(2)) << "another number's arm than the hand's";
    chains.drag(std::nullopt, 1);
    chains.lift();
    EXPECT_FALSE(lesson->lifted(chains, 1)) << "half an arm is a miss";
    // The half arm is left on the board after the miss, and pressing its end at 5 carries on with
    // it.
    chains.press(5);
    chains.drag(std::nullopt, 2);
    chains.lift();
    EXPECT_TRUE(lesson->lifted(chains, 1));
    EXPECT_EQ(lesson->step(), 1);
    EXPECT_EQ(lesson->handPath(), (std::vector<int>{0, 3, 6}));
    EXPECT_FALSE(chains.press(8)) << "an arm that the lesson took is not cut";

    ASSERT_TRUE(chains.press(4));
    // Cell 3 belongs to an arm of number 0 in the answer, so the guard keeps number 2 off it. The
    // drag stays alive and can still turn down to cell 1.
    chains.drag(0, std::nullopt);
    EXPECT_EQ(chains.ownerOf(3), -1) << "the cell of another number's arm";
    chains.drag(1, 0);
    chains.lift();
    // One whole arm is enough for a step, although the 3 on cell 4 still lacks its second arm.
    EXPECT_TRUE(lesson->lifted(chains, 2));
    // The pairs give the cell of a number and the rows to drag to; ownerOf turns that cell into
    // the index that lifted expects.
    for (const auto& [number, rows] : {std::pair{0, std::vector{1, 2}}, {4, {2}}}) {
        ASSERT_TRUE(chains.press(number));
        for (const int row : rows) chains.drag(std::nullopt, row);
        chains.lift();
        EXPECT_TRUE(lesson->lifted(chains, chains.ownerOf(number)));
    }
    EXPECT_TRUE(lesson->over());
    EXPECT_FALSE(ChainLesson::of(level, 2));
}

}  // namespace
}  // namespace regions
