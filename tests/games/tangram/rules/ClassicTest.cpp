#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/tangram/rules/Classic.h"
#include "games/tangram/rules/Tray.h"

namespace tangram {
namespace {

// Two small triangles of legs 40 that make a square of 40 around (0, 0): the first with its right angle at the lower
// left, the second turned half round. They start apart, turned the wrong way.
ClassicLevel twoTriangles() {
    auto level = ClassicLevel::parse("square", "-6.6667^6.6667", "-6.6667^6.6667", "2^2", "40^40", "40^40", "0^4",
                                     "-100^100", "-100^100", "2^6");
    EXPECT_TRUE(level) << level.error();
    return *level;
}

TEST(ClassicOutline, EveryCornerGivesBackItsCentre) {
    const Size size{100, 100};
    for (int kind = 1; kind <= 4; ++kind) {
        for (int turn = 0; turn < kTurns; ++turn) {
            const Vec2 centre{30, -20};
            const Outline outline = outlineOf(static_cast<Kind>(kind), size, turn, centre);
            ASSERT_GE(outline.size(), 3u);
            for (const Vec2& corner : outline) {
                // Moving the shape so that this corner lands where it is must leave the centre in place.
                const Outline at = outlineOf(static_cast<Kind>(kind), size, turn, {0, 0});
                const auto index = std::distance(outline.begin(), std::ranges::find(outline, corner));
                EXPECT_NEAR(corner.x - at[index].x, centre.x, 1e-3);
                EXPECT_NEAR(corner.y - at[index].y, centre.y, 1e-3);
            }
        }
    }
    const Outline diamond = outlineOf(Kind::Square, size, 1, {0, 0});
    EXPECT_NEAR(diamond[2].x, 70.710677, 1e-3);
    EXPECT_EQ(diamond[2].y, 0);
    EXPECT_EQ(outlineOf(Kind::Parallelogram, {2, 1}, 0, {0, 0})[2].x, 1.5f);
}

TEST(ClassicOutline, ToleranceDecidesPointsNearAnEdge) {
    const Outline triangle = outlineOf(Kind::Triangle, {100, 100}, 0, {0, 0});  // horizontal edge at y = -50
    EXPECT_TRUE(contains(triangle, {-10, -58}));
    EXPECT_FALSE(contains(triangle, {-10, -62}));
    const Outline square = outlineOf(Kind::Square, {100, 100}, 0, {0, 0});
    EXPECT_TRUE(overlap(square, square));
    EXPECT_FALSE(overlap(square, outlineOf(Kind::Square, {100, 100}, 0, {100, 0})));
    EXPECT_FALSE(overlap(square, outlineOf(Kind::Square, {100, 100}, 0, {100, 100})));
    EXPECT_TRUE(overlap(square, outlineOf(Kind::Square, {100, 100}, 1, {20, 0})));
}

TEST(ClassicLevel, RefusesABadRowWithItsReason) {
    struct Case {
        const char* kinds;
        const char* turns;
        const char* xs;
        const char* reason;
    };
    const Case cases[] = {
        {"2^2", "0^4", "-6.6667", "lists 1 of 2"},
        {"2^5", "0^4", "-6.6667^6.6667", "kind 5"},
        {"2^2", "0^8", "-6.6667^6.6667", "turn 8"},
        {"1^2", "3^4", "-6.6667^6.6667", "never show"},
        {"2^2", "0^0", "0^0", "overlap"},
        {"2^x", "0^4", "0^0", "kinds"},
        {"", "", "", "no pieces"},
    };
    for (const Case& each : cases) {
        const auto level =
            ClassicLevel::parse("", each.xs, each.xs, each.kinds, "40^40", "40^40", each.turns, "0^0", "0^0", "0^0");
        ASSERT_FALSE(level) << each.reason;
        EXPECT_THAT(level.error(), testing::HasSubstr(each.reason));
    }
    // So slender that the probes of its long edge, stepped 5 along x, fall outside it: it could never be won.
    const auto thin = ClassicLevel::parse("", "0", "0", "2", "13", "40", "0", "100", "100", "0");
    ASSERT_FALSE(thin);
    EXPECT_THAT(thin.error(), testing::HasSubstr("success test"));
}

TEST(ClassicPlay, TapsTurnASnapPullsOntoTheSilhouetteAndTheLastPieceSolves) {
    Classic board(twoTriangles());
    EXPECT_FALSE(board.solved());
    for (int tap = 0; tap < kTurns; ++tap) ASSERT_TRUE(board.tap(0));
    EXPECT_EQ(board.pose(0).turn, 2);  // eight taps come round again
    for (int tap = 0; tap < 6; ++tap) board.tap(0);
    ASSERT_EQ(board.pose(0).turn, 0);
    // Dropped 3 level units off: the corners are 7.5 design units from the silhouette's, inside a window of 15.
    const auto snapped = board.snap(0, {-3.6667f, -6.6667f}, 15);
    ASSERT_TRUE(snapped);
    EXPECT_NEAR(snapped->x, -6.6667, 1e-3);
    EXPECT_NEAR(snapped->y, -6.6667, 1e-3);
    EXPECT_FALSE(board.snap(0, {20, 20}, 15));
    board.moveTo(0, *snapped);
    board.settle(0);
    EXPECT_FALSE(board.solved());
    board.tap(1), board.tap(1);
    ASSERT_EQ(board.pose(1).turn, 0);  // 6 + 2
    board.moveTo(1, {6.6667f, 6.6667f});
    board.settle(1);
    EXPECT_FALSE(board.solved());  // its right angle is at the lower left too: it sticks out
    for (int tap = 0; tap < 4; ++tap) board.tap(1);
    board.settle(1);
    EXPECT_TRUE(board.solved());
}

TEST(ClassicPlay, ATapThatTurnsTheLastPieceIntoItsPlaceSolves) {
    Classic board(twoTriangles());
    ASSERT_TRUE(board.layHint(0));
    board.moveTo(1, {6.6667f, 6.6667f});
    board.settle(1);
    ASSERT_EQ(board.pose(1).turn, 6);
    for (int tap = 0; tap < 6; ++tap) {
        board.tap(1);
        EXPECT_EQ(board.solved(), board.pose(1).turn == 4) << "turn " << board.pose(1).turn;
        // Whatever is left unsolved comes back after a quit.
        if (!board.solved()) {
            EXPECT_TRUE(Classic(twoTriangles()).restore(board.position())) << board.position();
        }
    }
}

TEST(ClassicPlay, TwoPiecesOnOnePlaceDoNotSolve) {
    // Two alike triangles where the silhouette is two alike triangles side by side: stacking both on one is no answer.
    auto level = ClassicLevel::parse("", "0^40", "0^0", "2^2", "40^40", "40^40", "0^0", "0^0", "0^0", "0^0");
    ASSERT_TRUE(level) << level.error();
    Classic board(*level);
    board.moveTo(0, {0, 0});
    board.moveTo(1, {0, 0});
    board.settle(1);
    EXPECT_FALSE(board.solved());
    board.moveTo(1, {40, 0});
    board.settle(1);
    EXPECT_TRUE(board.solved());
}

TEST(ClassicPlay, APieceOffTheListTakesNoTapMoveSettleOrHint) {
    auto level = ClassicLevel::parse("", "0^40", "0^0", "2^2", "40^40", "40^40", "0^0", "0^0", "0^0", "0^0");
    ASSERT_TRUE(level) << level.error();
    Classic board(*level);
    const std::string before = board.position();
    for (const int piece : {-1, 2, 3}) {
        EXPECT_FALSE(board.tap(piece)) << piece;
        EXPECT_FALSE(board.moveTo(piece, {40, 0})) << piece;
        board.settle(piece);
        EXPECT_FALSE(board.layHint(piece)) << piece;
    }
    EXPECT_EQ(board.position(), before);
    EXPECT_FALSE(board.solved());
}

TEST(ClassicHint, PlacesAndLocksAPieceAndPushesBackWhatIsInItsWay) {
    Classic board(twoTriangles());
    board.moveTo(1, {-6.6667f, -6.6667f});
    const int turn = board.pose(1).turn;
    ASSERT_TRUE(board.layHint(0));
    EXPECT_EQ(board.pose(0), board.level().shapes[0].solution);
    EXPECT_FALSE(board.canPick(0));
    EXPECT_EQ(board.pose(1).centre, board.level().shapes[1].start.centre);
    EXPECT_EQ(board.pose(1).turn, turn);
    EXPECT_THAT(board.hintable(), testing::ElementsAre(1));
    ASSERT_TRUE(board.layHint(1));
    EXPECT_TRUE(board.solved());
    EXPECT_THAT(board.hintable(), testing::IsEmpty());
}

TEST(ClassicResume, KeepsPosesAndHintsAndRefusesABadLineWhole) {
    Classic board(twoTriangles());
    board.tap(1);
    board.moveTo(1, {12.5f, -3});
    ASSERT_TRUE(board.layHint(0));
    Classic restored(twoTriangles());
    ASSERT_TRUE(restored.restore(board.position())) << board.position();
    EXPECT_EQ(restored.pose(1), board.pose(1));
    EXPECT_TRUE(restored.hinted(0));
    const char* lines[] = {"1^2^3^0",         "1^2^3^0^1^2^3^x",   "1^2^9^0^1^2^3^0",
                           "1^2^3^0^1^2^3^1", "1^2^3^0^1^inf^3^0", "-6.6667^-6.6667^0^0^6.6667^6.6667^4^0",
                           "1^2^3^2^1^2^3^0"};
    for (const char* line : lines) {
        Classic other(twoTriangles());
        other.moveTo(0, {1, 1});
        const std::string before = other.position();
        EXPECT_FALSE(other.restore(line)) << line;
        EXPECT_EQ(other.position(), before);
    }
}

TEST(ClassicResume, APieceLeftInTheLevelsOwnTrayTakesItsPlaceAsTheTrayIsNowLaidOut) {
    Classic board(twoTriangles());
    board.moveStarts({{-300, -200}, {250, 250}});
    // Lines saved when the tray was the level's own, piece 1 on the figure and piece 0 in the tray, turned: at its
    // start, at its start raised by a banner, and dropped elsewhere.
    const Vec2 old = board.level().shapes[0].levelStart;
    const Vec2 now{-120, -80};
    const std::pair<Vec2, Vec2> cases[] = {
        {old, now}, {old + Vec2(0, 7.5f), now}, {old - Vec2(10, 0), old - Vec2(10, 0)}};
    for (const auto& [saved, back] : cases) {
        const std::string line = fmt::format("{}^{}^3^0^6.6667^6.6667^6^0", saved.x, saved.y);
        const Pose pose{back, 3};
        ASSERT_TRUE(board.restore(line)) << line;
        EXPECT_EQ(board.pose(0), pose) << line;
        EXPECT_EQ(board.pose(1), (Pose{{6.6667f, 6.6667f}, 6})) << line;
        // What the board saves now, under its own tray, comes back as it is.
        Classic again(board);
        ASSERT_TRUE(again.restore(board.position())) << line;
        EXPECT_EQ(again.position(), board.position()) << line;
    }
}

TEST(Tray, OneRowUpToFiveThenTwoRowsTakingTurns) {
    const auto one = layTray({200, 100, 100}, {100, 100, 200}, 1080);
    ASSERT_EQ(one.places.size(), 3u);
    EXPECT_FLOAT_EQ(one.scale, std::min(1080.f / (400 + 400), 350 * 0.75f / 200));
    for (std::size_t k = 1; k < one.places.size(); ++k) {
        EXPECT_NEAR(one.places[k].x, one.places[k - 1].x + one.places[k - 1].width + 100 * one.scale, 1e-3);
    }
    const auto two = layTray(std::vector<float>(6, 100), {50, 50, 50, 50, 200, 50}, 1080);
    EXPECT_FLOAT_EQ(two.places[0].y, 530);
    EXPECT_FLOAT_EQ(two.places[1].y, 370);
    EXPECT_FLOAT_EQ(two.places[4].y, 665 - 200 * two.scale);  // kept below the band's top
    // Each row holds half the pieces, so they show twice as large as a single file would allow, and still apart.
    EXPECT_FLOAT_EQ(two.scale, 140.f / 200);
    for (std::size_t k = 2; k < two.places.size(); ++k) {
        EXPECT_GT(two.places[k].x, two.places[k - 2].x + two.places[k - 2].width) << k;
    }
    for (std::size_t upper = 0; upper < two.places.size(); upper += 2) {
        for (std::size_t lower = 1; lower < two.places.size(); lower += 2) {
            EXPECT_GT(two.places[upper].y, two.places[lower].y + two.places[lower].height) << upper << " " << lower;
        }
    }
}
TEST(Tray, ATouchTakesThePieceUnderTheFingerBeforeANeighboursPaddedBox) {
    const auto tray = layTray({100, 100}, {100, 100}, 1080);
    const std::vector<bool> all{true, true};
    const TrayBox& right = tray.places[1];
    // Just inside the right piece, well within the left one's padding.
    EXPECT_EQ(trayPlaceAt(tray, all, right.x + 1, right.y + 1), 1);
    // Below the right piece: its own padded box, though the left is padded there too.
    EXPECT_EQ(trayPlaceAt(tray, all, right.x + 10, right.y - 20), 1);
    EXPECT_EQ(trayPlaceAt(tray, {true, false}, right.x + 10, right.y + 10), 0);
    EXPECT_EQ(trayPlaceAt(tray, all, right.x + 10, right.y + 1000), std::nullopt);
}

}  // namespace
}  // namespace tangram
