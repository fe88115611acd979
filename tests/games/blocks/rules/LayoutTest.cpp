/*
 * Checks where a board, its tray and its pieces are drawn, which piece a finger takes, and how a
 * position is saved and restored. A Scene parses a row once and shares that level between a Layout
 * for the whole screen and a Puzzle holding the places of the pieces. The layout turns a piece and
 * its place into a pose and then boxes, while gripAt reads puzzle and layout together to find the
 * piece at a point. Piece ids start at 0, although level rows and the hints in a saved line count
 * pieces from 1.
 */
#include <gmock/gmock.h>

#include "base/NumberList.h"
#include "games/blocks/rules/Boards.h"
#include "games/blocks/rules/Grip.h"
#include "games/blocks/rules/Resume.h"
#include "games/blocks/rules/Shelves.h"

namespace blocks {
namespace {

using testing::HasSubstr;
using enum BoardKind;

// Compares by distance, not by coordinate, so rounding in the layout's float arithmetic does not
// fail a case. The listener gets the actual point, which a failure then prints beside the expected
// one.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// A level on the screen.
struct Scene {
    // The row must be a good one: the result of parse is dereferenced without a check, so bad rows
    // belong in the tests that read its error.
    explicit Scene(const LevelRow& row) : level(*Level::parse(row)), layout(level, kScreen), puzzle(level) {}

    // No place means the tray, so this is the corner of the piece's pose there, wherever the
    // puzzle has the piece now.
    Vec2 slot(PieceId piece) const { return layout.poseOf(piece, std::nullopt).corner; }
    // Follows the puzzle: the box moves from the tray to the board once the piece has been
    // dropped.
    Rect drawn(PieceId piece, Cell cell) const {
        return layout.boxOf(piece, cell, layout.poseOf(piece, puzzle.placeOf(piece)));
    }
    // Gives -1 when the finger takes nothing, which cannot be mistaken for a piece because ids
    // start at 0.
    PieceId taken(Vec2 finger) const {
        const std::optional<Grip> grip = gripAt(puzzle, layout, finger, layout.screen());
        return grip ? grip->piece : -1;
    }

    // Members are initialised in the order they are declared, and the layout and the puzzle are
    // both built from the level, so it has to stay first.
    const Level level;
    const Layout layout;
    Puzzle puzzle;
};

/// Each column is a piece.
Scene columnsOf(BoardKind kind, int columns, int rows) {
    Numbers cells;
    // Three columns and two rows give 1^2^3^1^2^3, and the first row of that, 1^2^3, serves as the
    // tray, since it names each piece once.
    for (int index = 0; index < columns * rows; ++index) cells.push_back(index % columns + 1);
    // The Scene is constructed directly in the caller's variable, so the layout and the puzzle
    // stay beside the very level they were built from.
    return Scene(
        {kind, fmt::format("{}^{}", columns, rows), joinNumbers(cells), joinNumbers(std::span(cells).first(columns))});
}

TEST(BlocksLayout, EachBoardLiesInItsPlace) {
    // Five cells of 100 centred on (540, 1160) begin at 540 - 250 = 290 and 1160 - 250 = 910.
    EXPECT_THAT(columnsOf(Square, 5, 5).layout.boxOf({0, 0}).origin(), IsAt(290, 910));
    EXPECT_EQ(columnsOf(Square, 10, 10).layout.boardScale(), 1);
    // Column 11 is one past the last, so its origin is the board's right edge. Eleven columns
    // share 900, which ends at 540 + 450 = 990, and seven rows of 900 / 11 reach 3150 / 11 below
    // the centre.
    EXPECT_THAT(columnsOf(Square, 11, 7).layout.boxOf({11, 0}).origin(), IsAt(990, 1160 - 3150 / 11.f));
    EXPECT_THAT(columnsOf(Hexagon, 5, 4).layout.boxOf(cellAt(Lattice::Hexagon, 4, 3)).origin(), IsAt(640, 1290.5));
    EXPECT_THAT(Scene({Hexagon, "5^1", "1^1^1^0^0", "1"}).layout.boxOf({0, 1}).origin(), IsAt(440, 1160));
    EXPECT_THAT(Scene(kTriangles).layout.boxOf({3, 1}).origin(), IsAt(562.05, 1121.75));
    // Two layers of two by two fill a square of 900: 540 - 450 = 90 and 1160 - 450 = 710.
    EXPECT_THAT(Scene(kLayers).layout.boxOf({0, 0}).origin(), IsAt(90, 710));
}

TEST(BlocksLayout, FewPiecesShareOneRowAndManyZigZag) {
    const Scene row({Hexagon, "6^1", "1^1^2^2^2^3", "1^2^3"});
    EXPECT_FLOAT_EQ(row.layout.poseOf(0, std::nullopt).scale, 0.9f);
    EXPECT_THAT(row.slot(1), IsAt(450, 475));
    // Three pieces stand 450 apart at one height.
    EXPECT_THAT(row.slot(2), IsAt(900, 475));
    EXPECT_THAT(columnsOf(Square, 5, 4).slot(0), IsAt(72, 410 - 72)) << "a tall piece moves down";
    // Nine pieces stand 108 apart from 30, so the last is at 894.
    EXPECT_THAT(columnsOf(Square, 9, 2).slot(8), IsAt(30 + 8 * 108, 500));
    EXPECT_THAT(columnsOf(Triangle, 7, 2).slot(3), IsAt(150 + 3 * 113, 425));
}

TEST(BlocksLayout, AFittedBoardIsCentredAndGrowsWhileItsTrayHasRoom) {
    // The smaller board grows more: three a side reach 1.6, eight only 1.025. The centre stays the
    // one that the plain layout uses.
    for (const auto& [kind, side, scale] : {std::tuple{Square, 3, 1.6f}, {Square, 8, 1.025f}, {Hexagon, 3, 1.6f}}) {
        const Scene scene = columnsOf(kind, side, side);
        const Layout fitted = scene.layout.fitted(false);
        EXPECT_FLOAT_EQ(fitted.boardScale(), scale);
        EXPECT_THAT(fitted.boardBox().center(), IsAt(540, 1160));
    }
}

TEST(BlocksLayout, AFittedTrayHoldsItsPiecesApartInLevelRows) {
    // The third number is the piece that must stand level with piece 0: its neighbour among six
    // pieces, but the next but one among sixteen.
    for (const auto& [pieces, rows, next] : {std::tuple{6, 4, 1}, {16, 1, 2}}) {
        const Scene scene = columnsOf(Square, pieces, rows);
        for (const bool aboveBanner : {false, true}) {
            const Layout fitted = scene.layout.fitted(aboveBanner);
            const auto boxOf = [&](PieceId piece) { return fitted.boxOf(piece, fitted.poseOf(piece, std::nullopt)); };
            EXPECT_TRUE(fitted.trayHasRoom(16));
            EXPECT_GT(boxOf(0).width, scene.layout.trayCellSize().width);
            EXPECT_FLOAT_EQ(boxOf(0).y, boxOf(next).y);
            // Compares two truths, so it checks both ways: the bar starts at 360 or higher when
            // asked to clear the banner, and lower when not.
            EXPECT_EQ(fitted.trayBar().y >= 360, aboveBanner);
        }
    }
}

TEST(BlocksLayout, ATrayWhosePiecesComeNearerThanTheGapOrStickOutHasNoRoom) {
    const Scene scene = columnsOf(Square, 6, 4);
    const Layout fitted = scene.layout.fitted(false);
    const auto boxOf = [&](PieceId piece) { return fitted.boxOf(piece, fitted.poseOf(piece, std::nullopt)); };
    // Side by side in one row: the gap between neighbours is what the tray keeps.
    const float apart = boxOf(1).x - boxOf(0).right();
    ASSERT_GT(apart, 16);
    EXPECT_TRUE(fitted.trayHasRoom(apart * 0.9f));
    EXPECT_FALSE(fitted.trayHasRoom(apart * 1.1f));
    // Nine tall pieces drawn as the plain tray has them run past its top.
    const Scene tall = columnsOf(Square, 9, 9);
    EXPECT_FALSE(tall.layout.trayHasRoom(0));
}

TEST(BlocksLayout, SmallPiecesTakeATallerTrayAndTheBoardGivesWay) {
    // Nine upright pieces of nine cells: in the usual tray they would be drawn at 36 a cell.
    const Scene scene = columnsOf(Square, 9, 9);
    // The tray may pass its height of 380 to keep cells at 40 or more. The board pays for that by
    // shrinking, though not below 0.8, and must still end up above the bar.
    const Layout fitted = scene.layout.fitted(false);
    EXPECT_GE(fitted.trayCellSize().width, 40);
    EXPECT_GT(fitted.trayBar().height, 380);
    EXPECT_TRUE(fitted.trayHasRoom(16));
    EXPECT_LT(fitted.boardScale(), 1);
    EXPECT_GE(fitted.boardScale(), 0.8f);
    EXPECT_GT(fitted.boardBox().y, fitted.trayBar().top()) << "clear of the tray";
    EXPECT_NEAR(fitted.boardBox().center().x, 540, 0.01);
}

TEST(BlocksLayout, TallPiecesShareARowSoThatACrowdedTrayStillDrawsItsCellsAt40) {
    // A board of 9 by 9 under thirteen pieces, some four cells tall: taken by turns, three rows of them stood 37 a
    // cell.
    const Scene scene(
        {Square, "9^9",
         "6^6^7^0^0^0^10^10^10^6^6^7^7^7^7^10^10^8^6^6^2^7^5^9^9^8^8^6^2^2^5^5^9^9^9^8^2^2^2^5^5^12^9^8^8^2^"
         "1^5^5^12^12^12^3^3^4^1^1^1^1^3^3^3^3^4^1^4^1^11^11^11^13^3^4^4^4^4^0^11^13^13^13",
         "4^11^3^10^8^5^6^2^12^13^1^9^7"});
    const Layout fitted = scene.layout.fitted(false);
    EXPECT_GE(fitted.trayCellSize().width, 40);
    // The limit is relative to the plain layout's scale, so it states how much the board may give
    // up to the tray.
    EXPECT_GE(fitted.boardScale(), 0.8f * scene.layout.boardScale());
    EXPECT_TRUE(fitted.trayHasRoom(8));
    EXPECT_GT(fitted.boardBox().y, fitted.trayBar().top());
}

TEST(BlocksShelves, TheTallestShareARowWhenThatShowsThemLarger) {
    // Three tall things and three flat ones, too wide for one row: by turns each of two rows would be tall.
    const std::vector<Size> sizes{{100, 300}, {100, 300}, {100, 50}, {100, 50}, {100, 300}, {100, 50}};
    // Rows of 300 and 50 need 350 of the height, whereas tall things in both rows need 600. Item 4
    // is tall but comes after two flat ones, so it joins the first row only if items are sorted by
    // height and not taken by turns.
    const Shelving shelving = shelve(sizes, {0, 0, 400, 400}, 10);
    EXPECT_FLOAT_EQ(shelving.centres[0].y, shelving.centres[1].y);
    EXPECT_FLOAT_EQ(shelving.centres[1].y, shelving.centres[4].y);
    EXPECT_LT(shelving.centres[2].y, shelving.centres[0].y) << "the flat ones in a row below";
    EXPECT_LT(shelving.centres[1].x, shelving.centres[4].x) << "each row keeps its order";
    // Two tall rows would allow (400 + 20 - 40) / 600, about 0.633.
    EXPECT_GT(shelving.scale, (400 + 20 - 2 * 20) / 600.f) << "larger than two tall rows";
}

TEST(BlocksLayout, APieceSnapsOnlyInsideItsWindow) {
    // Each shift is measured from the piece's corner in the answer. A square's window reaches just
    // under half a cell: 149 is 49 past one column and -51 is 49 short of one row down, so they
    // snap to {1, -1}, while 50 snaps nowhere. The windows of hexagons and triangles are lopsided:
    // a hexagon still snaps at 49 to the right but no longer at 25 to the left.
    const std::tuple<LevelRow, Vec2, Place> cases[] = {
        {kSquares, {-49, 49}, kInAnswer},    {kSquares, {50, 0}, std::nullopt},    {kSquares, {149, -51}, Cell{1, -1}},
        {kHexagons, {-24, -21}, kInAnswer},  {kHexagons, {49, 43}, kInAnswer},     {kHexagons, {-25, 0}, std::nullopt},
        {kHexagons, {0, -22}, std::nullopt}, {kHexagons, {0, 43.5}, std::nullopt}, {kHexagons, {75, -43}, Cell{1, -1}},
        {kTriangles, {-20, -19}, kInAnswer}, {kTriangles, {44, 38}, kInAnswer},    {kTriangles, {-23, 0}, std::nullopt},
        {kTriangles, {45, 0}, std::nullopt}, {kTriangles, {44, 77}, Cell{1, 1}},
    };
    for (const auto& [row, shift, expected] : cases) {
        const Scene scene(row);
        EXPECT_EQ(scene.layout.snap(0, {scene.layout.poseOf(0, kInAnswer).corner + shift}), expected) << shift.x;
    }
}

TEST(BlocksGrip, ThePieceDrawnUnderTheFingerComesBeforeAnyBox) {
    for (const BoardKind kind : {Square, Hexagon, Triangle}) {
        Scene scene = columnsOf(kind, kind == Square ? 16 : 5, 2);
        for (const bool placed : {false, true}) {
            for (const auto [piece, cell] : scene.level.tiles) {
                const Rect box = scene.drawn(piece, cell);
                // A quarter of the width to either side keeps the finger on the cell while
                // bringing it closer to the neighbours, whose boxes may reach over it.
                for (const float aside : {-0.25f, 0.25f}) {
                    EXPECT_EQ(scene.taken(scene.layout.centreOf(cell, box) + Vec2(aside * box.width, 0)), piece)
                        << placed;
                }
            }
            // Runs at the end of the first pass, so the second one, with placed true, finds the
            // pieces on the board.
            for (const PieceId piece : scene.level.tray) scene.puzzle.drop(piece, kInAnswer);
        }
    }
}

TEST(BlocksGrip, OnlyTheBoxesOfTheHighTrayFollowTheirPiecesOntoTheBoard) {
    for (const auto& [row, expected] : {std::pair{kSquares, -1}, {kHexagons, 0}}) {
        Scene scene(row);
        scene.puzzle.drop(0, kInAnswer);
        // The finger is 60 to the left of the corner where the piece now stands. The square piece
        // is not taken from there, but the hexagon piece still is.
        EXPECT_EQ(scene.taken(scene.layout.poseOf(0, kInAnswer).corner - Vec2(60, 0)), expected);
    }
}

TEST(BlocksGrip, EveryPieceKeepsThePointThatTheFingerTookWhereverItIsHeld) {
    // Pieces whose lower cells a finger's cell reaches only by a way up, or only across a neighbour.
    const LevelRow rows[] = {
        {Square, "3^3", "1^2^2^1^2^1^1^1^1", "1^2"},
        {Hexagon, "2^3", "1^2^1^2^1^2", "1^2"},
        {Triangle, "2^3", "1^1^1^1^1^1", "1"},
        kSquares,
        kLayers,
    };
    for (const LevelRow& row : rows) {
        for (const bool onBoard : {false, true}) {
            Scene scene(row);
            if (onBoard) {
                for (const PieceId piece : scene.level.tray) scene.puzzle.drop(piece, kInAnswer);
            }
            for (const PieceId piece : scene.level.tray) {
                for (const Cell cell : scene.level.pieces[piece].cells) {
                    const Rect resting = scene.drawn(piece, cell);
                    const Vec2 finger = scene.layout.centreOf(cell, resting);
                    const auto grip = gripAt(scene.puzzle, scene.layout, finger, scene.layout.screen());
                    // Another piece may lie over this cell, as in two layers, and then the finger
                    // rightly takes that one. Such cells say nothing about this piece.
                    if (!grip || grip->piece != piece) continue;
                    // The cell that the finger took lies under it at full size, held by the same point.
                    const Pose carried = grip->poseAt(finger);
                    const Rect held = scene.layout.boxOf(piece, cell, carried);
                    // The finger's position as a fraction of the resting box, which does not
                    // depend on scale. A point at half the width and a third of the height must be
                    // at the same fractions of the larger box.
                    const Vec2 share = (finger - resting.origin()) / resting.size().corner();
                    // Within the gaps that a piece in the tray has between its cells.
                    EXPECT_LT(glm::distance(held.origin() + share * held.size().corner(), finger), 2)
                        << row.size << " piece " << piece << " held at " << cell.x << "," << cell.y
                        << (onBoard ? " on the board" : " in the tray");
                }
            }
        }
    }
}

TEST(BlocksGrip, OfTwoLayersTheUpperIsTakenUnlessItIsFixed) {
    Scene scene(kLayers);
    const Vec2 corner = scene.layout.boxOf({0, 0}).center();
    // Pieces 2 and 0 both cover the cell (0, 0), and the later drop lies on top.
    scene.puzzle.drop(2, kInAnswer);
    scene.puzzle.drop(0, kInAnswer);
    EXPECT_EQ(scene.taken(corner), 0);
    scene.puzzle.layHint(0);
    // Laying the hint for piece 0 sent piece 2 back to the tray, as it shares a cell with it, so
    // it has to be dropped again before the finger tries.
    scene.puzzle.drop(2, kInAnswer);
    EXPECT_EQ(scene.taken(corner), 2);
}

TEST(BlocksResume, EveryBoardComesBackWithItsHints) {
    const std::pair<LevelRow, Cell> cases[] = {
        {kSquares, {-1, 0}}, {kHexagons, kInAnswer}, {kTriangles, kInAnswer}, {kLayers, {0, -1}}};
    for (const auto& [row, offset] : cases) {
        Scene scene(row);
        scene.puzzle.layHint(2);
        // The hint is laid first because it would clear pieces out of its way. Piece 1 then goes
        // where it still fits, mostly away from its answer, so that restoring has to read the
        // offset.
        ASSERT_TRUE(scene.puzzle.drop(1, offset));
        const auto restored = restorePosition(savePosition(scene.puzzle, scene.layout), scene.layout);
        ASSERT_TRUE(restored) << restored.error();
        EXPECT_EQ(restored->placeOf(0), std::nullopt);
        EXPECT_EQ(restored->placeOf(1), offset);
        EXPECT_THAT(restored->hints(), testing::ElementsAre(2));
    }
}

TEST(BlocksResume, TwoLayersWriteAFourthField) {
    Scene scene({TwoLayer, "1^1", "1", "1^2", "2"});
    scene.puzzle.drop(0, kInAnswer);
    // Each piece writes four fields here, the last being 1 for the piece on the board and 0 for
    // the one in the tray.
    EXPECT_EQ(savePosition(scene.puzzle, scene.layout),
              "90.000000^710.000000^1.000000^1^720.000000^410.000000^1.800000^0");
}

TEST(BlocksResume, AnImpossiblePositionIsRefused) {
    const Scene scene({Square, "3^1", "1^1^2", "1^2"});
    const std::string inTray = "771.428^410^1.543";
    // Three cells of 100 start at 540 - 150 = 390, and each writes x, y and scale. The hint 1 is
    // accepted because piece 1 lies in its answer; the same hint is refused below, where the piece
    // stands one cell to the right.
    ASSERT_TRUE(restorePosition("390^1110^1^490^1110^1^" + inTray + "|1", scene.layout));
    const std::pair<std::string, const char*> cases[] = {
        {"390^1110^1^490^1110^1", "6 fields"},
        {"390^1110^1^490^1110^1^nan^410^1", "not a number"},
        {"1e30^1110^1^490^1110^1^" + inTray, "off the screen"},
        {"400^1110^1^500^1110^1^" + inTray, "piece 1 is not whole, or"},
        {"390^1110^1^590^1110^1^" + inTray, "piece 1 is not whole, or"},
        {"390^1110^2^490^1110^2^" + inTray, "piece 1 is not whole, or"},
        {"290^1110^1^390^1110^1^" + inTray, "piece 1 does not fit"},
        {"390^1110^1^490^1110^1^490^1110^1", "piece 2 does not fit"},
        {"490^1110^1^590^1110^1^390^1110^1", "already solved"},
        {"490^1110^1^590^1110^1^" + inTray + "|1", "the hint 1"},
        {"390^1110^1^490^1110^1^" + inTray + "|3", "the hint 3"},
    };
    // Each row spoils one thing, and the reason is matched by a part of its text, so a row refused
    // on other grounds still fails.
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(restorePosition(text, scene.layout).error(), HasSubstr(reason));
}

}  // namespace
}  // namespace blocks
