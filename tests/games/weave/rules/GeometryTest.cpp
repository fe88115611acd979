/*
 * Checks the plain geometry behind a pull: where two segments conflict, when a pull folds the rope
 * back, and when a set of spans covers a figure. Points in the first two tests are column and row,
 * while the cover tests use ids on a board of 5, where 12 is column 2 of row 2.
 */
#include <gmock/gmock.h>

#include "games/weave/rules/Cover.h"
#include "games/weave/rules/Geometry.h"

namespace weave {
namespace {

struct ConflictCase {
    const char* name;
    GridPoint p1, p2, p3, p4;
    // Where the conflict is to be shown, or nothing if the segments may lie together.
    std::optional<GridSpot> mark;
};

TEST(Geometry, ANewSegmentConflictsOnlyWhereItCrossesOrOverlaps) {
    // The slanted line to (3, 2) reaches column 2 at height 2 * 2 / 3 = 4/3. When segments
    // overlap, the mark is the middle of the first one and not of the shared part: 0 to 4 gives 2,
    // and 0 to 2 gives 1.
    const ConflictCase cases[] = {
        {"sharing an end", {0, 0}, {2, 0}, {2, 0}, {2, 2}, std::nullopt},
        {"ending on the other", {0, 0}, {2, 2}, {1, 1}, {3, 0}, std::nullopt},
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, GridSpot{1, 1}},
        {"crossing off the middle", {0, 0}, {3, 2}, {2, 0}, {2, 2}, GridSpot{2, 4.f / 3}},
        {"holding the other", {0, 0}, {4, 0}, {1, 0}, {2, 0}, GridSpot{2, 0}},
        {"overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, GridSpot{1, 0}},
        {"in line, end to end", {0, 0}, {2, 0}, {2, 0}, {4, 0}, std::nullopt},
        {"in line, apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, std::nullopt},
    };
    for (const ConflictCase& c : cases) {
        const auto mark = conflict(c.p1, c.p2, c.p3, c.p4);
        ASSERT_EQ(mark.has_value(), c.mark.has_value()) << c.name;
        if (mark) {
            EXPECT_FLOAT_EQ(mark->x, c.mark->x) << c.name;
            EXPECT_FLOAT_EQ(mark->y, c.mark->y) << c.name;
        }
    }
}

TEST(Geometry, PullingOverAPointBeyondAnEndFoldsBackAtTheNearerEnd) {
    const auto mark = foldBack({0, 0}, {2, 0}, {3, 0});
    ASSERT_TRUE(mark);
    // Halfway between the nearer end at 2 and the point at 3.
    EXPECT_FLOAT_EQ(mark->x, 2.5f);
    EXPECT_FALSE(foldBack({0, 0}, {2, 0}, {1, 0}));
    EXPECT_FALSE(foldBack({0, 0}, {2, 0}, {1, 1}));
}

TEST(Cover, SpansJoinEndToEndButNotWhereTheyOverlap) {
    EXPECT_TRUE(covers({{0, 1}, {1, 2}}, 5, 0, 2));
    EXPECT_TRUE(covers({{0, 2}}, 5, 1, 0));
    EXPECT_TRUE(covers({{0, 1}, {2, 1}, {3, 2}}, 5, 3, 0));
    // 0–2 and 1–3 share no end, so they do not join, though together they reach from 0 to 3. The
    // next pair shares peg 1 but bends there.
    EXPECT_FALSE(covers({{0, 2}, {1, 3}}, 5, 0, 3));
    EXPECT_FALSE(covers({{0, 1}, {1, 6}}, 5, 0, 6));
    // Both lie on one diagonal, so they join at 12 and hold the piece from (1, 1) to (3, 3).
    EXPECT_TRUE(covers({{0, 12}, {12, 24}}, 5, 6, 18));
}

TEST(Cover, AnExtraSegmentOrAMissingPieceSpoilsTheCover) {
    const std::vector<Span> target{{0, 2}, {2, 12}};
    EXPECT_TRUE(coverEachOther({{1, 0}, {1, 2}, {12, 2}}, target, 5));
    EXPECT_FALSE(coverEachOther({{0, 2}, {2, 12}, {12, 13}}, target, 5));
    EXPECT_FALSE(coverEachOther({{0, 2}}, target, 5));
}

}  // namespace
}  // namespace weave
