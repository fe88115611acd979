/*
 * Checks how the board is laid out on a 1080 by 1920 screen and how a finger's place becomes a
 * segment or a peg. pick finds the segment to lift, and hover finds the peg that it is held over.
 */
#include <gmock/gmock.h>

#include "Levels.h"
#include "games/weave/rules/Layout.h"

namespace weave {
namespace {

using namespace weave::fixtures;

constexpr Size kScreen{1080, 1920};

TEST(Layout, TheBoardFillsItsSquareWithEqualGaps) {
    const Layout layout(kScreen, 5, Variant::Plain);
    EXPECT_FLOAT_EQ(layout.item(), 80);
    // Five items of 80 leave 500 for six equal gaps, the outer two included, so a gap is about
    // 83.3 and neighbouring pegs are about 163.3 apart.
    const float gap = (900 - 5 * 80) / 6.f;
    EXPECT_FLOAT_EQ(layout.board(0).x, 90 + gap + 40);
    EXPECT_FLOAT_EQ(layout.board(0).y, 960 - 265 - 450 + gap + 40);
    EXPECT_FLOAT_EQ(layout.board(24).x - layout.board(0).x, 4 * (80 + gap));
    EXPECT_FLOAT_EQ(layout.at(GridSpot{2, 0}).x, layout.board(2).x);
}

TEST(Layout, AFingerTakesTheNearestSegmentWithinReachAndTheEarlierOfTwo) {
    // N = 9: upright segments in columns 0 and 2, and one in column 1 listed last.
    Puzzle puzzle(freeLevel(Variant::Plain, 9, {{0, 18}, {2, 20}, {1, 19}}));
    const Layout layout(kScreen, 9, Variant::Plain);
    const Vec2 middle = (layout.board(9) + layout.board(10)) / 2.f;
    // Equally far from columns 0 and 1, so the lower index wins. One unit right of column 1 its
    // own segment, index 2, is nearest.
    EXPECT_EQ(layout.pick(puzzle, middle), 0);
    EXPECT_EQ(layout.pick(puzzle, layout.board(10) + Vec2(1, 0)), 2);
    const Vec2 left = layout.board(9);
    EXPECT_EQ(layout.pick(puzzle, left - Vec2(75, 0)), 0);
    EXPECT_EQ(layout.pick(puzzle, left - Vec2(76, 0)), -1);
}

TEST(Layout, TwoRopesHoverOnlyOverAPointsOwnPicture) {
    struct Case {
        Variant variant;
        float offset;
        int hovered;
    };
    // With two ropes the reach is 40, half an item of 80. A plain board allows 10 more.
    const Case cases[] = {
        {Variant::Plain, 50, 12},
        {Variant::Plain, 51, -1},
        {Variant::Two, 40, 12},
        {Variant::Two, 41, -1},
    };
    for (const Case& c : cases) {
        const Layout layout(kScreen, 5, c.variant);
        EXPECT_EQ(layout.hover(layout.board(12) + Vec2(c.offset, c.offset), 0, 1), c.hovered) << c.offset;
    }
    const Layout layout(kScreen, 5, Variant::Plain);
    // A peg that is an end of the held segment is never hovered.
    EXPECT_EQ(layout.hover(layout.board(12), 12, 13), -1);
}

}  // namespace
}  // namespace weave
