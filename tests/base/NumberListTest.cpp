#include <gtest/gtest.h>

#include "base/NumberList.h"

namespace {

TEST(NumberList, ABoardSizeIsTwoSidesWithinTheirBounds) {
    const auto read = readBoardSize("5^3", 2, 8);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->columns, 5);
    EXPECT_EQ(read->rows, 3);
    EXPECT_TRUE(readBoardSize("2^8", 2, 8));

    struct Bad {
        const char* text;
        const char* reason;
    };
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
    const auto read = readCellNumbers("0^1^2^3", 4, "kinds");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (Numbers{0, 1, 2, 3}));

    const std::pair<const char*, const char*> cases[] = {
        {"0^1^2", "3 kinds for a board of 4"},
        {"0^1^2^3^4", "5 kinds for a board of 4"},
        {"", "0 kinds for a board of 4"},
        {"0^1^x^3", "kinds: \"x\" is not a number"},
    };
    for (const auto& [text, reason] : cases) {
        const auto bad = readCellNumbers(text, 4, "kinds");
        ASSERT_FALSE(bad) << text;
        EXPECT_EQ(bad.error(), reason) << text;
    }
}

}  // namespace
