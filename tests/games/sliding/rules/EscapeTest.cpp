/*
 * Pins the rules of the escape board: which rows parse, how far a block slides, when the key may
 * leave, and how a board is turned into solver text and resume text and back. Most tests start
 * from the same four-block board and move it step by step, so later expectations depend on the
 * slides before them. Rows count from the bottom, so a positive slide of a vertical block goes up.
 */
#include <gmock/gmock.h>

#include "games/sliding/rules/Escape.h"

namespace sliding {
namespace {

using testing::HasSubstr;

// 6 by 6, the exit row is row 3. The key at row 3 columns 0-1; a vertical block of 2 at column 3 rows 2-3; a
// horizontal block of 3 on row 0 from column 0; a vertical block of 3 at column 5 rows 3-5.
EscapeRow fixture() {
    // The lists run in parallel, one entry a block: cell, horizontal or not, length, key or not. A
    // cell is row * 6 + column of the block's lowest or leftmost end, so 15 is row 2, column 3 and
    // 23 is row 3, column 5.
    return {6, "18^15^0^23", "1^0^1^0", "2^2^3^3", "1^0^0^0"};
}

Escape play() {
    return Escape(*EscapeLevel::parse(fixture()));
}

TEST(EscapeLevel, ABadRowIsRefusedWithItsReason) {
    const std::pair<EscapeRow, const char*> cases[] = {
        {{6, "18^40", "1^0", "2^2", "1^0"}, "off the board"},
        {{6, "18^35", "1^1", "2^2", "1^0"}, "off the board"},  // runs past the right edge
        {{6, "18^19", "1^1", "2^2", "1^0"}, "overlap"},
        {{6, "18^15", "1^0", "2^4", "1^0"}, "4 long"},
        {{6, "18^15", "1^0", "2^2", "0^0"}, "0 key blocks"},
        {{6, "18^15", "1^0", "2^2", "1^1"}, "2 key blocks"},
        {{6, "12", "1", "2", "1"}, "not a horizontal block on the exit row"},
        {{6, "18", "0", "2", "1"}, "not a horizontal block on the exit row"},
        {{6, "18^21", "1^1", "2^2", "1^0"}, "across the key's way"},
        {{6, "18^15", "1", "2^2", "1^0"}, "horizontal has 1 pieces for 2 blocks"},
        {{6, "", "", "", ""}, "no block"},
        {{20, "18", "1", "2", "1"}, "side of 20"},
    };
    for (const auto& [row, reason] : cases) EXPECT_THAT(EscapeLevel::parse(row).error(), HasSubstr(reason)) << reason;
    EXPECT_TRUE(EscapeLevel::parse({6, "18^29", "1^0", "2^2", "1^0"})) << "a vertical block on the top rows fits";
    // 29 is row 4, column 5: two long, the block ends on row 5, the top one, but three long it
    // would need row 6.
    EXPECT_THAT(EscapeLevel::parse({6, "18^29", "1^0", "2^3", "1^0"}).error(), HasSubstr("off the board"));
    std::string many;
    // With every entry 0 there is no key and all blocks share a cell, so the expected message also
    // shows that the count is judged before those rules.
    for (int i = 0; i < 27; ++i) many += "0^";
    EXPECT_THAT(EscapeLevel::parse({6, many, many, many, many}).error(), HasSubstr("more than 26"));
}

TEST(Escape, ASlideStopsAtTheNextBlockOrTheEdge) {
    Escape game = play();
    EXPECT_EQ(game.freeRun(1).back, 2);
    EXPECT_EQ(game.freeRun(1).forward, 2);
    // A slide is cut to the free run: from rows 2-3 five up becomes two, and from rows 4-5 nine
    // down becomes four. The block ends on rows 0-1, which opens row 3 for the key and shuts in
    // block 2.
    EXPECT_EQ(game.slide(1, 5), 2);
    EXPECT_EQ(game.slide(1, -9), -4);
    EXPECT_EQ(game.blocks()[1].row, 0);
    EXPECT_EQ(game.slide(0, 9), 3) << "the key runs up to the block of column 5";
    EXPECT_EQ(game.blocks()[0].column, 3);
    EXPECT_EQ(game.slide(2, -1), 0);
    EXPECT_EQ(game.slide(2, 1), 0) << "the block of column 3 now stands on row 0";
}

TEST(Escape, ASlideOfABlockOffTheListMovesNothing) {
    Escape game = play();
    const auto places = [&] {
        std::vector<std::pair<int, int>> each;
        for (const Block& block : game.blocks()) each.emplace_back(block.row, block.column);
        return each;
    };
    const auto before = places();
    const int count = std::ssize(before);
    for (const int block : {-1, count, count + 1}) EXPECT_EQ(game.slide(block, 1), 0) << block;
    EXPECT_EQ(places(), before);
    EXPECT_FALSE(game.solved());
}

TEST(Escape, TheKeyLeavesOnlyWhenNoVerticalBlockStandsInItsWay) {
    Escape game = play();
    EXPECT_FALSE(game.keyCanEscape());
    EXPECT_FALSE(game.escape());
    game.slide(1, -2);
    EXPECT_FALSE(game.keyCanEscape()) << "the block of column 5 still crosses row 3";
    EXPECT_EQ(game.slide(3, -3), -3);
    EXPECT_TRUE(game.escape());
    EXPECT_EQ(game.blockAt(3, 4), -1) << "the key has left the board";
    Escape clear(*EscapeLevel::parse({6, "18^29", "1^0", "2^2", "1^0"}));
    EXPECT_TRUE(clear.keyCanEscape());
    EXPECT_TRUE(clear.escape());
    EXPECT_TRUE(clear.solved());
    // Block 1 stands on rows 4-5 with row 3 empty below it, so the 0 comes from the solved state
    // and not from a lack of room.
    EXPECT_EQ(clear.slide(1, -1), 0) << "nothing moves once the level is solved";
}

TEST(Escape, LinksAndDrawOrderFollowFromTheCells) {
    Escape game = play();
    EXPECT_EQ(game.touching(0, true), -1);
    game.slide(0, 1);
    // The key now covers columns 1-2, right beside block 1 in column 3; before the slide, column 2
    // lay between them.
    EXPECT_EQ(game.touching(0, true), 1);
    EXPECT_EQ(game.touching(1, false), -1);
    EXPECT_EQ(game.touching(2, true), -1);
    EXPECT_GT(game.drawOrder(2), game.drawOrder(1)) << "a lower block is drawn in front";
}

TEST(Escape, TheSolverTextAndItsAnswerMeetTheBlocks) {
    Escape game = play();
    EXPECT_EQ(game.solverText(),
              "-----c"
              "-----c"
              "XX-a-c"
              "---a--"
              "------"
              "bbb---");
    // X is the key and a, b, c are blocks 1 to 3. The text starts at the top row, so vertical
    // distances change sign while the key's 4 stays 4. No block has the letter 'q', and its step
    // is dropped.
    const std::vector<HintStep> steps = game.hintSteps({{'a', 2}, {'c', -1}, {'q', 1}, {'X', 4}});
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].block, 1);
    EXPECT_EQ(steps[0].cells, -2) << "two cells down the text is two rows down the board";
    EXPECT_EQ(steps[1].block, 3);
    EXPECT_EQ(steps[1].cells, 1);
    EXPECT_EQ(steps[2].block, 0);
    EXPECT_EQ(steps[2].cells, 4);
}

TEST(Escape, TheResumeTextKeepsCellsAndIsTakenOnlyWhenSound) {
    Escape game = play();
    game.slide(1, -2);
    game.slide(0, 2);
    const std::string text = game.resumeText(7);
    // After the level number comes column, then row, for each block: the key at 2,3, then 3,0, 0,0
    // and 5,3.
    EXPECT_EQ(text, "7^2^3^3^0^0^0^5^3");
    Escape other = play();
    ASSERT_TRUE(other.restore(text, 7));
    EXPECT_EQ(other.resumeText(7), text);

    const char* bad[] = {
        "6^2^3^3^0^0^0^5^3",           // another level
        "7^2^3^3^0^0^0^5",             // short
        "7^2^2^3^0^0^0^5^3",           // the key off its row
        "7^5^3^3^0^0^0^5^3",           // the key out
        "7^2^3^3^2^0^0^5^3",           // overlapping the key
        "7^2^3^2^0^0^0^5^3",           // a vertical block off its column
        "7^2^3^3^0^0^0^5^4",           // off the top
        "7^2^3^3^2147483647^0^0^5^3",  // so far up that adding its length would overflow
        "1",
    };
    for (const char* each : bad) {
        Escape fresh = play();
        EXPECT_FALSE(fresh.restore(each, 7)) << each;
        EXPECT_EQ(fresh.resumeText(7), play().resumeText(7)) << each;
    }
}

}  // namespace
}  // namespace sliding
