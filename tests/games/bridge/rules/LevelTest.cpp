#include <gmock/gmock.h>

#include "Boards.h"

namespace bridge {
namespace {

using testing::HasSubstr;

/// Islands in the corners of a 3 by 3 board but the top left: one bridge along the bottom, one up the right.
constexpr LevelRow kCorners{3, "0^1|2^2|8^1", "0^2|2^8", "1^1"};

TEST(BridgeLevel, ABadRowIsRefusedWithItsReason) {
    const auto with = [](auto change) {
        LevelRow row = kCorners;
        change(row);
        return row;
    };
    const std::pair<LevelRow, const char*> rows[] = {
        {with([](LevelRow& r) { r.side = 2; }), "side"},
        {with([](LevelRow& r) { r.side = 15; }), "side"},
        {with([](LevelRow& r) { r.islands = "0^1|2^x|8^1"; }), "not a number"},
        {with([](LevelRow& r) { r.islands = "0^1|9^2|8^1"; }), "off the board"},
        {with([](LevelRow& r) { r.islands = "0^1|0^2|8^1"; }), "two islands"},
        {with([](LevelRow& r) { r.islands = "0^1|2^2^5|8^1"; }), "not a cell and a number"},
        {with([](LevelRow& r) { r.islands = "0^1|2^9|8^1"; }), "needs 9"},
        {with([](LevelRow& r) { r.islands = "0^1"; }), "fewer than two"},
        {with([](LevelRow& r) { r.counts = "1"; }), "1 counts for 2 pairs"},
        {with([](LevelRow& r) { r.counts = "1^3"; }), "3 bridges"},
        {with([](LevelRow& r) { r.solution = "0^2|2"; }), "not two cells"},
        {with([](LevelRow& r) { r.solution = "0^8|2^8"; }), "not two neighbouring"},
        {with([](LevelRow& r) { r.solution = "0^2|2^0"; }), "twice"},
        {with([](LevelRow& r) { r.counts = "2^1"; }), "does not join"},
        {{5, "0^2|2^2|10^3|14^2|22^2|24^1", "0^2|0^10|10^14|14^24|2^22", "1^1^1^1^1"}, "crosses itself"},
    };
    for (const auto& [row, reason] : rows) {
        const auto level = Level::parse(row);
        ASSERT_FALSE(level) << reason;
        EXPECT_THAT(level.error(), HasSubstr(reason));
    }
}

TEST(BridgeLevel, LinesJoinNearestNeighboursInTheOrderOfTheIslands) {
    // Three in the bottom row and one above the first: the outer two of the row are no neighbours.
    const auto level = Level::parse({5, "0^2|2^2|4^1|10^1", "0^2|2^4|0^10", "1^1^1"});
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->crossings, std::vector<std::vector<int>>(3));
    EXPECT_EQ(level->neighbour(0, Direction::Right), 1);
    EXPECT_EQ(level->neighbour(1, Direction::Left), 0);
    EXPECT_EQ(level->neighbour(2, Direction::Left), 1);
    EXPECT_EQ(level->neighbour(0, Direction::Up), 3);
    EXPECT_EQ(level->neighbour(3, Direction::Right), -1);
    EXPECT_FALSE(level->lineBetween(0, 2));
    // The first island's line up comes before its line right, and every line runs up or right.
    ASSERT_EQ(level->lines.size(), 3u);
    EXPECT_EQ(level->lines[0].second, 3);
    EXPECT_TRUE(level->lines[0].vertical);
    EXPECT_EQ(level->lines[1].second, 1);
    EXPECT_EQ(level->lines[2].first, 1);
}

}  // namespace
}  // namespace bridge
