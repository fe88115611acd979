#include <optional>

#include <gtest/gtest.h>

#include "frame/rules/BoardGrid.h"

namespace frame {
namespace {

// Three columns by two rows of 10-point cells, from (100, 200).
const BoardGrid kGrid{.origin = {100, 200}, .cell = 10, .columns = 3, .rows = 2};

TEST(BoardGrid, APointIsInTheCellWhoseLowerAndLeftEdgesHoldIt) {
    struct Case {
        Vec2 point;
        std::optional<int> cell;
    };
    const Case cases[] = {
        {{100, 200}, 0},
        {{105, 205}, 0},
        {{110, 200}, 1},
        {{129.9f, 219.9f}, 5},
        {{125, 210}, 5},
        {{99.9f, 205}, std::nullopt},
        {{105, 199.9f}, std::nullopt},
        {{130, 205}, std::nullopt},
        {{105, 220}, std::nullopt},
        {{-5, -5}, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(kGrid.cellAt(each.point), each.cell) << each.point.x << ", " << each.point.y;
    }
}

TEST(BoardGrid, CornersAndCentresGoRowByRowFromTheLowest) {
    EXPECT_EQ(kGrid.cornerOf(0), Vec2(100, 200));
    EXPECT_EQ(kGrid.cornerOf(4), Vec2(110, 210));
    EXPECT_EQ(kGrid.centreOf(2), Vec2(125, 205));
    for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(kGrid.cellAt(kGrid.centreOf(cell)), cell);
}

}  // namespace
}  // namespace frame
