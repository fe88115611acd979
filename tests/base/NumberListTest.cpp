/*
 * Feeds caret-separated text to the readers of board sizes, cell numbers and row and column pairs,
 * and checks either the value that comes back or the error text. Each reader returns a result that
 * tests true on success and otherwise carries its reason in error().
 */
#include <gtest/gtest.h>

#include "base/NumberList.h"

namespace {

TEST(NumberList, ABoardSizeIsTwoSidesWithinTheirBounds) {
    const auto read = readBoardSize("5^3", 2, 8);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->columns, 5);
    EXPECT_EQ(read->rows, 3);
    // Both bounds are inclusive: 2 is the lowest side allowed and 8 the highest.
    EXPECT_TRUE(readBoardSize("2^8", 2, 8));

    struct Bad {
        const char* text;
        const char* reason;
    };
    // The first four fail on their shape. The others are well formed, "-3" included, and fail on
    // the range.
    for (const Bad& bad :
         {Bad{"", "is not columns^rows"}, Bad{"5", "is not columns^rows"}, Bad{"5^3^1", "is not columns^rows"},
          Bad{"5^x", "is not columns^rows"}, Bad{"1^3", "1x3 is not 2 to 8 a side"},
          Bad{"3^9", "3x9 is not 2 to 8 a side"}, Bad{"-3^3", "is not 2 to 8 a side"}}) {
        const auto read = readBoardSize(bad.text, 2, 8);
        ASSERT_FALSE(read) << bad.text;
        EXPECT_NE(read.error().find(bad.reason), std::string::npos) << bad.text << ": " << read.error();
    }
}

TEST(NumberList, CellNumbersAreOneForEachCell) {
    // The word passed in is the plural noun of the messages.
    const auto read = readCellNumbers("0^1^2^3", 4, "kinds");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (Numbers{0, 1, 2, 3}));

    const std::pair<const char*, const char*> cases[] = {
        {"0^1^2", "3 kinds for a board of 4"},
        {"0^1^2^3^4", "5 kinds for a board of 4"},
        {"", "0 kinds for a board of 4"},
        {"0^1^x^3", "kinds: \"x\" is not a number"},
    };
    // Here the whole message is compared. An empty text counts as 0 numbers, not as one bad
    // number.
    for (const auto& [text, reason] : cases) {
        const auto bad = readCellNumbers(text, 4, "kinds");
        ASSERT_FALSE(bad) << text;
        EXPECT_EQ(bad.error(), reason) << text;
    }
}

TEST(NumberList, CellsGoByRowAndColumnAndComeBackOnTheBoard) {
    // A board three wide and two high: 3 4 5 over 0 1 2.
    constexpr BoardSize kSize{3, 2};
    // Each cell becomes its row, then its column: 5 is 1 * 3 + 2, written "1^2".
    const Numbers cells{5, 0, 3};
    EXPECT_EQ(joinRowsAndColumns(cells, kSize.columns), "1^2^0^0^1^0");
    const auto read = readRowsAndColumns("1^2^0^0^1^0", 3, kSize, "tile");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, cells);

    // Rows end at 1 and columns at 2, so "2^0" and "1^3" are both off. Tiles are counted from 0.
    const std::pair<const char*, const char*> cases[] = {
        {"1^2^0^0", "4 numbers for 3 tiles"},        {"1^2^0^0^1^0^0^1", "8 numbers for 3 tiles"},
        {"1^2^2^0^1^0", "tile 1 is off the board"},  {"1^3^0^0^1^0", "tile 0 is off the board"},
        {"1^2^0^0^-1^0", "tile 2 is off the board"}, {"1^2^0^-1^1^0", "tile 1 is off the board"},
        {"1^2^0^x^1^0", "\"x\" is not a number"},
    };
    for (const auto& [text, reason] : cases) {
        const auto bad = readRowsAndColumns(text, 3, kSize, "tile");
        ASSERT_FALSE(bad) << text;
        EXPECT_EQ(bad.error(), reason) << text;
    }
}

}  // namespace
