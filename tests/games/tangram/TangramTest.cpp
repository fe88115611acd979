/*
 * Plays tangram levels in a running game with taps, drags and raw touches, and compares what the
 * screen shows with the state of the board behind it. There are two kinds of board: TangramLayer,
 * where pieces go from a tray onto cells, and TangramLayer_Master, where pieces move freely and
 * turn with a tap. A test opens a level first, since picture() and classic() only cast the puzzle
 * that is open now. Many tests end with showsPosition, which lets movement finish and then asks
 * the screen whether a piece is drawn out of place.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/config/Setting.h"
#include "core/data/LevelTables.h"
#include "core/progress/GameInfo.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Localization.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Input.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "frame/LevelRef.h"
#include "games/tangram/PieceView.h"
#include "games/tangram/TangramLayer.h"
#include "games/tangram/TangramLayer_Master.h"
#include "platform/MySdkTool.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace tangram;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kGame = "TANGRAM";

// A spot is the mode, the package and the index within the package. Index 0 is the lesson in the
// packages that have one, which is why the playable spots have higher indices.
constexpr LevelSpot kLesson{0, 0, 0};
constexpr LevelSpot kSquare{0, 0, 1};
/// Twelve pieces in two rows.
constexpr LevelSpot kTwoRows{0, 6, 40};
constexpr LevelSpot kRectLesson{1, 2, 0};
constexpr LevelSpot kRectangles{1, 3, 60};
constexpr LevelSpot kFigureLesson{1, 5, 0};
constexpr LevelSpot kFigure{1, 5, 40};

/// A 2 x 2 picture: the large triangle under the diagonal, the square at the top right and two small triangles.
TangramData squareOfFour() {
    // The corner points are numbered from the bottom left, three to a row, so 0^6^2 is (0, 0), (0,
    // 2), (2, 0). The piece list groups the triangles: the second piece joins triangles 1 and 2
    // into the square.
    return {1, 2, "0|1^2|3|4", "0^6^2|4^5^8|4^8^7|6^7^4|4^5^2", "2^0^1^3", "0^1^2^3"};
}
constexpr int kLarge = 0;
constexpr int kSmallSquare = 1;

TangramLayer& pictureOf(Driver& game) {
    // Casting to a reference throws std::bad_cast when the open level is of the other kind, so a
    // wrong spot fails here and not later. A puzzle must be open.
    return dynamic_cast<TangramLayer&>(*game.puzzle());
}

TangramLayer_Master& classicOf(Driver& game) {
    return dynamic_cast<TangramLayer_Master&>(*game.puzzle());
}

/// Takes a piece where a finger takes it and lets go where its corner lands on `at`, or `by` away from there.
void put(Driver& game, int piece, Corner at, Vec2 by = {0, 0}) {
    TangramLayer& screen = pictureOf(game);
    // `by` is added in the board's own coordinates, before the change to world coordinates, so
    // callers can give it in multiples of cellSize().
    game.drag({screen.toWorld(screen.gripOf(piece)), screen.toWorld(screen.dropPoint(piece, at) + by)});
}

class Tangram : public GameTest {
protected:
    TangramLayer& picture() { return pictureOf(game()); }
    TangramLayer_Master& classic() { return classicOf(game()); }

    // Puts the small test level in place of level 1 before opening it. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void openSquareOfFour() {
        ASSERT_TRUE(game().home());
        // The fixture owns the change, so it lasts until the test ends and the level can be opened
        // again with the same data.
        m_changed.emplace_back(std::make_unique<ChangedLevel>("data/TangramData.csv", squareOfFour()));
        openLevel(game(), kGame, kSquare);
    }

    bool showsPosition(const IGameBase& screen) {
        // Gives gliding pieces time to arrive; a piece still on its way could count as misplaced.
        game().wait(0.4f);
        return screen.marksShown("misplaced") == 0;
    }

    Vec2 world(Vec2 local) { return game().puzzle()->toWorld(local); }

    /// Whether the piece has an edge neither upright nor level, where the picture's band shows its smooth edge.
    bool slanted(int piece) {
        // Goes by the outer edges only: a square made of two triangles has a slanting cut inside,
        // which must not count.
        for (const Polygon& loop : outlineOf(picture().find<PieceView>(fmt::format("piece{}", piece))->polygons())) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                // Each corner is joined to the next, and the last to the first, so that the
                // closing edge is looked at as well.
                const Vec2 along = loop[(i + 1) % loop.size()] - loop[i];
                if (along.x != 0 && along.y != 0) return true;
            }
        }
        return false;
    }

    /// Takes the piece from the tray and carries it over the board until its corner lies on a whole pixel.
    Vec2 carry(int piece) {
        TangramLayer& screen = picture();
        Vec2 finger = world(screen.gripOf(piece));
        input().touchBegan(0, finger);
        // The uneven offset keeps the piece between slots and between pixels until the next move
        // lines it up.
        input().touchMoved(0, finger = world(screen.dropPoint(piece, {1, 1}) + Vec2(15.3f, 20.7f)));
        const float pixels = engine::screenPixelsPerUnit();
        const Vec2 corner = carried().toWorld({0, 0}) * pixels;
        // Moves the finger by the fraction that is missing: at 2 pixels a unit, a corner at pixel
        // 100.3 needs (100 - 100.3) / 2 = -0.15 units. This relies on the piece following the
        // finger one to one.
        input().touchMoved(0, finger += (glm::round(corner) - corner) / pixels);
        return finger;
    }

    // Only for use while a piece is held, as it reads heldPiece() without checking it.
    PieceView& carried() { return *picture().find<PieceView>(fmt::format("piece{}", *picture().heldPiece())); }

    /// The frame as a whole repaint draws it.
    engine::Image frame() {
        engine::Device& device = **engine::device();
        // Let go before drawing, so that nothing painted earlier remains in the image, and again
        // after reading, so that the next drawing does not build on this one.
        device.releaseOffscreen();
        EXPECT_TRUE(device.drawOffscreen(game().host().recordFrame()));
        engine::Image image = device.readOffscreen();
        device.releaseOffscreen();
        return image;
    }

    // Level changes that stay in force until the fixture is destroyed.
    std::vector<std::unique_ptr<ChangedLevel>> m_changed;
};

TEST_F(Tangram, TheLessonTakesAnyPieceAtHomeSendsAWrongDropBackAndEndsOnTheResult) {
    openLevel(game(), kGame, kLesson);
    const Puzzle& puzzle = picture().puzzle();
    const std::vector<int> tray = puzzle.level().tray;
    // Hints are refused for as long as the lesson runs.
    EXPECT_EQ(picture().showHint(), IGameBase::kHintRefused);
    EXPECT_EQ(picture().marksShown("lesson"), 1);
    // Another piece than the hand's is taken at its home; the taught one dropped elsewhere comes back, with the
    // refusal.
    put(game(), tray[1], puzzle.level().pieces[tray[1]].home);
    EXPECT_EQ(puzzle.place(tray[1]).state, State::Placed);
    const Corner home = puzzle.level().pieces[tray[0]].home;
    const int refused = timesRefused(game());
    // Picks another column in the same row whatever the home is: column 0 becomes 1, and any other
    // becomes 0.
    put(game(), tray[0], {home.column == 0 ? 1 : 0, home.row});
    EXPECT_TRUE(puzzle.inTray(tray[0]));
    EXPECT_GT(timesRefused(game()), refused);
    // The hand is waited for, as it returns only some time after the refused drop.
    EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    put(game(), tray[0], home);
    EXPECT_EQ(puzzle.place(tray[0]).state, State::Placed);
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
}

TEST_F(Tangram, TheRectangleAndFigureLessonsLeadToTheResultAndTheMosaicsAndShardsHaveNone) {
    openLevel(game(), kGame, kFigureLesson);
    TangramLayer_Master* figures = &classic();
    ASSERT_TRUE(figures->isInTutorial());
    // The lesson turns the piece before it lets it be dragged.
    const int first = 0;
    const Pose start = figures->puzzle().pose(first);
    ASSERT_FALSE(showsTurn(figures->puzzle().level().shapes[first].kind, start.turn,
                           figures->puzzle().level().shapes[first].solution.turn));
    // Only the step's piece can be touched: a tap on another neither turns nor moves it, and is refused.
    const Pose other = figures->puzzle().pose(first + 1);
    const int refusals = figures->refusalsTold();
    game().tap(world(figures->onScreen(other.centre * kClassicScale)));
    EXPECT_EQ(figures->puzzle().pose(first + 1), other);
    EXPECT_EQ(figures->refusalsTold(), refusals + 1);
    const Vec2 grip = world(figures->onScreen(start.centre * kClassicScale));
    // The drag leaves the centre where it was and counts as a tap: the turn goes up by one,
    // starting again at 0 after kTurns - 1.
    game().drag({grip, grip + Vec2(0, 200)});
    EXPECT_EQ(figures->puzzle().pose(first).centre, start.centre);
    EXPECT_EQ(figures->puzzle().pose(first).turn, (start.turn + 1) % kTurns);
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));

    openLevel(game(), kGame, kRectLesson);
    ASSERT_TRUE(picture().isInTutorial());
    ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));

    for (const int package : {0, 1, 6, 7}) {
        // Index 0 is the spot where the other packages have their lesson; here it has to open as
        // an ordinary level.
        openLevel(game(), kGame, {1, package, 0});
        EXPECT_FALSE(picture().isInTutorial()) << package;
        EXPECT_FALSE(game().shows("TutorialHand")) << package;
    }
}

TEST_F(Tangram, SkipFreesTheBoard) {
    openLevel(game(), kGame, kLesson);
    ASSERT_TRUE(skipLesson(game()));
    EXPECT_FALSE(game().shows("TutorialHand"));
    EXPECT_EQ(picture().marksShown("lesson"), 0);
    // The last piece of the tray is not the one the lesson teaches, which is the first.
    const int last = picture().puzzle().level().tray.back();
    put(game(), last, picture().puzzle().level().pieces[last].home);
    EXPECT_EQ(picture().puzzle().place(last).state, State::Placed);
}

TEST_F(Tangram, ADropTakesTheNearestSlotAndAnOverlapOrAFarDropGoesBackWithItsSound) {
    openSquareOfFour();
    engine::RecordingAudio& audio = game().host().audio();
    const Puzzle& puzzle = picture().puzzle();
    put(game(), kLarge, {0, 0});
    EXPECT_EQ(puzzle.place(kLarge), (Place{State::Placed, {0, 0}}));
    // Dropped nearly a third of a cell off, the square still lands on its slot.
    const float off = picture().cellSize() * 0.3f;
    put(game(), kSmallSquare, {1, 1}, {-off, -off});
    EXPECT_EQ(puzzle.place(kSmallSquare), (Place{State::Placed, {1, 1}}));

    // A small triangle onto the square goes back, with the placing sound; one dropped far away with its own.
    constexpr int kSmall = 2;
    // Sounds add up in the recording, so it is emptied before each drop; otherwise an earlier
    // sound could satisfy the check.
    audio.clearPlayed();
    put(game(), kSmall, {1, 1});
    EXPECT_TRUE(puzzle.inTray(kSmall));
    EXPECT_THAT(audio.played(), Contains(HasSubstr("complete")));
    audio.clearPlayed();
    put(game(), kSmall, {0, 1}, {0, -picture().cellSize() * 3});
    EXPECT_TRUE(puzzle.inTray(kSmall));
    EXPECT_THAT(audio.played(), Contains(HasSubstr("give_up")));
    EXPECT_TRUE(showsPosition(picture()));

    // Inside the large triangle's box but outside the triangle, nothing is taken.
    put(game(), kSmallSquare, {1, 1}, {0, picture().cellSize() * 3});
    ASSERT_TRUE(puzzle.inTray(kSmallSquare));
    // The large triangle fills the part where x + y is below 2 cells. The point at 1.6 and 1.6
    // adds up to 3.2, so it is past the long side though still within the 2 x 2 box.
    const Vec2 empty = picture().origin() + Vec2(1.6f, 1.6f) * picture().cellSize();
    input().touchBegan(0, world(empty));
    EXPECT_FALSE(picture().heldPiece());
    input().touchEnded(0, world(empty));
    // A touch a little below a tray piece takes it.
    const TrayBox& box = picture().tray().places[2];
    const Vec2 below{box.x + box.width / 2, box.y - 100 * picture().tray().scale};
    input().touchBegan(0, world(below));
    EXPECT_EQ(picture().heldPiece(), puzzle.level().tray[2]);
    input().touchCancelled(0);
    EXPECT_TRUE(showsPosition(picture()));
}

TEST_F(Tangram, ATwoRowTrayGivesEachTouchThePieceUnderIt) {
    openLevel(game(), kGame, kTwoRows);
    const TrayLayout& tray = picture().tray();
    ASSERT_GT(tray.places.size(), 5u);
    for (std::size_t k = 0; k < tray.places.size(); ++k) {
        const TrayBox& box = tray.places[k];
        // The entries alternate between two rows. An even one must reach above the lower edge of
        // entry 0; an odd one may do so only when its own lower edge is higher than that of entry
        // 1.
        EXPECT_EQ(box.y + box.height / 2 > tray.places[0].y, k % 2 == 0 || box.y > tray.places[1].y) << k;
        const Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
        input().touchBegan(0, world(middle));
        EXPECT_EQ(picture().heldPiece(), picture().puzzle().level().tray[k]) << k;
        // Cancelling puts the piece back, so each round starts from the same full tray.
        input().touchCancelled(0);
    }
    EXPECT_TRUE(showsPosition(picture()));
    EXPECT_TRUE(game().solve());
}

TEST_F(Tangram, AFixedPieceNeitherMovesNorTakesADrop) {
    openLevel(game(), kGame, kRectangles);
    const Puzzle& puzzle = picture().puzzle();
    const Level& level = puzzle.level();
    ASSERT_LT(level.movable(), static_cast<int>(level.pieces.size()));
    // Movable pieces are numbered first, so movable() is also the number of the first fixed one.
    const int fixed = level.movable();
    EXPECT_EQ(picture().marksShown("fixed"), static_cast<int>(level.pieces.size()) - level.movable());
    input().touchBegan(0, world(picture().gripOf(fixed)));
    EXPECT_FALSE(picture().heldPiece());
    input().touchEnded(0, world(picture().gripOf(fixed)));
    // The slot is taken by the fixed piece, so the drop is refused and the piece returns to the
    // tray.
    put(game(), level.tray[0], level.pieces[fixed].home);
    EXPECT_TRUE(puzzle.inTray(level.tray[0]));
    EXPECT_EQ(puzzle.place(fixed), (Place{State::Fixed, level.pieces[fixed].home}));
    ASSERT_TRUE(game().solve());
}

TEST_F(Tangram, TheClassicStartLayoutLiesOnATrayBandThatStopsShortOfTheSilhouette) {
    // The lesson, the level whose start layout comes nearest its silhouette, and the one whose layout stands highest.
    for (const int index : {0, 46, 115}) {
        openLevel(game(), kGame, {1, 5, index});
        TangramLayer_Master& screen = classic();
        const Classic& puzzle = screen.puzzle();
        const engine::Node* band = game().find("tangramTray");
        ASSERT_TRUE(band) << index;
        const Rect tray = band->worldBounds();
        // The band spans the full window; the checks below then only need its lower and upper
        // edge.
        EXPECT_EQ(tray.width, engine::Stage::get().size().width);
        for (int piece = 0; piece < puzzle.pieces(); ++piece) {
            // Takes the outline in the start pose from the level, whatever pose the piece has now.
            for (const Vec2& p : puzzle.outlineAt(piece, puzzle.level().shapes[piece].start)) {
                const Vec2 at = world(screen.onScreen(p));
                EXPECT_TRUE(at.y > tray.y && at.y < tray.top()) << index << " piece " << piece;
            }
        }
        for (const Target& target : puzzle.targets()) {
            // The whole silhouette has to stay above the band, so no corner may even touch its
            // upper edge.
            for (const Vec2& p : target.outline) EXPECT_GT(world(screen.onScreen(p)).y, tray.top()) << index;
        }
    }
}

TEST_F(Tangram, AClassicTapTurnsADragSnapsAndAReleaseDuringTheGlideIsKept) {
    openLevel(game(), kGame, kFigure);
    TangramLayer_Master& screen = classic();
    const Classic& puzzle = screen.puzzle();
    const Pose before = puzzle.pose(0);
    // A pose's centre is in the level's units and is multiplied by kClassicScale before onScreen;
    // the corners of an outline are passed to onScreen as they are.
    const Vec2 middle = world(screen.onScreen(before.centre * kClassicScale));
    game().tap(middle);
    EXPECT_EQ(puzzle.pose(0), (Pose{before.centre, (before.turn + 1) % kTurns}));

    // Turned right, then carried to a little beside its place: it snaps there and is let go at once.
    int turns = 0;
    // The test asks whether the piece looks right for its kind and does not compare turn numbers.
    // The count inside ends the loop if no turn ever fits.
    while (!showsTurn(puzzle.level().shapes[0].kind, puzzle.pose(0).turn, puzzle.level().shapes[0].solution.turn)) {
        game().tap(middle);
        ASSERT_LT(++turns, kTurns);
    }
    const Vec2 home = world(screen.onScreen(puzzle.level().shapes[0].solution.centre * kClassicScale));
    input().touchBegan(0, middle);
    // A long first move makes the touch a drag, so that letting go does not turn the piece as a
    // tap would.
    input().touchMoved(0, middle + Vec2(0, 100));
    // The offset of (6, -5) is just under 8 units from the place, near enough to snap.
    input().touchMoved(0, home + Vec2(6, -5));
    EXPECT_EQ(screen.marksShown("snapped"), 1);
    input().touchEnded(0, home + Vec2(6, -5));
    // Released with no wait after the snap, the piece must have the exact place and not a point on
    // the way there.
    EXPECT_EQ(puzzle.pose(0).centre, puzzle.level().shapes[0].solution.centre);
    EXPECT_EQ(resumeLine(), fmt::format("{}^{}", screen.level(), puzzle.position()));
    EXPECT_TRUE(showsPosition(screen));
}

TEST_F(Tangram, AClassicPieceKeepsThePointThatTheFingerTookAndAllOfItStaysOnTheScreen) {
    openLevel(game(), kGame, kFigure);
    TangramLayer_Master& screen = classic();
    const Classic& puzzle = screen.puzzle();
    const int piece = 0;
    const Vec2 took = screen.gripOf(piece);
    // Where the finger holds the piece, measured from its centre. It must not be near zero, or a
    // piece that jumped to be centred under the finger would pass too.
    const Vec2 grip = took - screen.onScreen(puzzle.pose(piece).centre * kClassicScale);
    ASSERT_GT(glm::length(grip), 10) << "the finger takes the piece away from its middle";
    input().touchBegan(0, world(took));
    input().touchMoved(0, world(took + Vec2(0, 100)));
    // Towards the middle of the screen, well clear of its edges.
    const Vec2 to = took + glm::normalize(Vec2(game().puzzle()->size().width / 2, took.y + 200) - took) * 150.f;
    input().touchMoved(0, world(to));
    // A snap would move the piece off the finger's path and spoil the distance checked next.
    ASSERT_EQ(screen.marksShown("snapped"), 0);
    EXPECT_LT(glm::distance(screen.onScreen(puzzle.pose(piece).centre * kClassicScale), to - grip), 0.01f);

    const float width = game().puzzle()->size().width;
    // The finger goes 400 units past either side, but each corner of the piece has to stop at the
    // edge.
    for (const float x : {-400.f, width + 400}) {
        input().touchMoved(0, world({x, to.y}));
        for (const Vec2& corner : puzzle.outline(piece)) {
            EXPECT_GE(screen.onScreen(corner).x, 0);
            EXPECT_LE(screen.onScreen(corner).x, width);
        }
    }
    input().touchEnded(0, world({width + 400, to.y}));
}

TEST_F(Tangram, TurningAClassicPieceKeepsItInTheTrayAndOnTheScreen) {
    openLevel(game(), kGame, kFigureLesson);
    ASSERT_TRUE(skipLesson(game()));
    TangramLayer_Master& screen = classic();
    const Classic& puzzle = screen.puzzle();
    // The piece that reaches farthest right, as the lesson's large triangle does.
    int rightmost = 0;
    float reach = -1e6f;
    for (int piece = 0; piece < puzzle.pieces(); ++piece) {
        for (const Vec2& corner : puzzle.outline(piece)) {
            if (corner.x > reach) std::tie(reach, rightmost) = std::pair{corner.x, piece};
        }
    }
    const Rect band = screen.find<engine::Node>("tangramTray")->bounds();
    const float width = game().puzzle()->size().width;
    // One tap for each turn brings the piece full circle, so it is checked in all its positions
    // and must end as it started.
    for (int turn = 0; turn < kTurns; ++turn) {
        game().tap(world(screen.gripOf(rightmost)));
        game().wait(0.2f);
        for (const Vec2& corner : puzzle.outline(rightmost)) {
            const Vec2 shown = screen.onScreen(corner);
            EXPECT_TRUE(shown.x >= 0 && shown.x <= width) << "turn " << turn;
            EXPECT_TRUE(shown.y >= band.y && shown.y <= band.y + band.height) << "turn " << turn;
        }
    }
    EXPECT_EQ(puzzle.pose(rightmost).turn, puzzle.level().shapes[rightmost].start.turn);
}

/// Turns every loose piece of each level through all its turns, one tap at a time, and finds the pieces whose drawn
/// bounds meet another's or leave the window: the picture boards with the largest trays, then every classic level.
std::vector<std::string> traysThatClash(Driver& game) {
    // Clashes are collected as text and returned, so that one run names all of them and does not
    // stop at the first.
    std::vector<std::string> clashes;
    const Size window = engine::Stage::get().size();
    const auto clash = [&](const std::string& where, const std::vector<Rect>& boxes) {
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            const Rect& box = boxes[a];
            if (box.x < 0 || box.y < 0 || box.right() > window.width || box.top() > window.height) {
                clashes.push_back(fmt::format("{} piece {} leaves the window", where, a));
            }
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const Rect& other = boxes[b];
                // Bounds that only touch along an edge keep apart.
                const float across = std::min(box.right(), other.right()) - std::max(box.x, other.x);
                const float up = std::min(box.top(), other.top()) - std::max(box.y, other.y);
                if (across > 0.5f && up > 0.5f) clashes.push_back(fmt::format("{} pieces {} and {} meet", where, a, b));
            }
        }
    };
    // The largest picture, rectangle and figure trays, in one and two rows.
    for (const LevelSpot spot : {LevelSpot{0, 4, 49}, LevelSpot{0, 6, 40}, LevelSpot{1, 4, 149}, LevelSpot{1, 3, 60},
                                 LevelSpot{1, 0, 149}, LevelSpot{1, 6, 149}}) {
        if (!game.level(kGame, spot.mode, spot.package, spot.index)) {
            clashes.push_back(fmt::format("{}-{}-{} does not open", spot.mode, spot.package, spot.index));
            continue;
        }
        std::vector<Rect> boxes;
        for (const TrayBox& box : pictureOf(game).tray().places) {
            // Both corners are converted to world coordinates, because the window limits are in
            // those.
            const Vec2 low = pictureOf(game).toWorld({box.x, box.y});
            const Vec2 high = pictureOf(game).toWorld({box.x + box.width, box.y + box.height});
            boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
        clash(fmt::format("{}-{}-{}", spot.mode, spot.package, spot.index), boxes);
    }
    const int tangram = game_ui::globalData().getGameIndexByName(std::string(kGame));
    const int count = frame::LevelRef{tangram, kFigure.mode, kFigure.package, 0}.levelCount();
    // Guards against a level count near zero, with which the loop below would find nothing wrong.
    EXPECT_GT(count, 100);
    // Starts at 1 because index 0 is the lesson, which takes touches on one piece only.
    for (int index = 1; index < count; ++index) {
        if (!game.level(kGame, kFigure.mode, kFigure.package, index)) {
            clashes.push_back(fmt::format("classic {} does not open", index));
            continue;
        }
        TangramLayer_Master& screen = classicOf(game);
        const Classic& puzzle = screen.puzzle();
        for (int piece = 0; piece < puzzle.pieces(); ++piece) {
            // kTurns taps return the piece to its first turn, so the next piece is tried among
            // neighbours in their usual positions.
            for (int turn = 1; turn <= kTurns; ++turn) {
                const int before = puzzle.pose(piece).turn;
                game.tap(screen.toWorld(screen.gripOf(piece)));
                const std::string where = fmt::format("classic {} piece {} turn {}", index, piece, turn);
                if (puzzle.pose(piece).turn != (before + 1) % kTurns) clashes.push_back(where + " is not turned");
                std::vector<Rect> boxes;
                for (int each = 0; each < puzzle.pieces(); ++each) {
                    // Starts with limits beyond any corner, so that the first corner replaces
                    // them.
                    Vec2 low{1e6f, 1e6f};
                    Vec2 high{-1e6f, -1e6f};
                    for (const Vec2& corner : puzzle.outline(each)) {
                        low = glm::min(low, screen.toWorld(screen.onScreen(corner)));
                        high = glm::max(high, screen.toWorld(screen.onScreen(corner)));
                    }
                    boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
                }
                clash(where, boxes);
            }
        }
    }
    return clashes;
}

TEST_F(Tangram, TurnedPiecesInEveryTrayKeepApartAndInsideTheWindow) {
    ASSERT_TRUE(game().home());
    const std::vector<std::string> clashes = traysThatClash(game());
    EXPECT_THAT(clashes, testing::IsEmpty()) << clashes.size() << " in all";
}

TEST_F(Tangram, TurnedPiecesInEveryTrayKeepApartAndInsideTheTallWindow) {
    // The settings file and the window size are given before the first use of game(); the size
    // check below confirms that the tall window is in use.
    ASSERT_TRUE(file::write(folder / core::kSettingsFileName, "standin.notch = on\n"));
    options.pixels = {1125, 2436};
    ASSERT_TRUE(game().home());
    ASSERT_EQ(game().mainLayer().size(), Size(1125, 2436));
    const std::vector<std::string> clashes = traysThatClash(game());
    EXPECT_THAT(clashes, testing::IsEmpty()) << clashes.size() << " in all";
}

TEST_F(Tangram, AHeldPieceGoesOverTheLessonsWords) {
    openLevel(game(), kGame, kFigureLesson);
    const Vec2 grip = world(classic().gripOf(0));
    input().touchBegan(0, grip);
    EXPECT_GT(classic().find<engine::Node>("piece0")->zOrder(), classic().find<engine::Node>("saying")->zOrder());
    input().touchEnded(0, grip);

    openLevel(game(), kGame, kLesson);
    const int taught = picture().puzzle().level().tray.front();
    // The label sits somewhere inside a group, and a z-order only ranks nodes with the same
    // parent, so the loop climbs to the group that is a direct child of the board, as the piece
    // is.
    engine::Node* words = picture().find<engine::Node>("title");
    while (words->parent() != &picture()) words = words->parent();
    input().touchBegan(0, world(picture().gripOf(taught)));
    ASSERT_EQ(picture().heldPiece(), taught);
    EXPECT_GT(carried().zOrder(), words->zOrder());
    input().touchCancelled(0);
}

TEST_F(Tangram, TheTwoLevelsAfterTheLessonSayWhatThePiecesFill) {
    for (const auto& [index, says] : {std::pair{0, false}, {1, true}, {2, true}, {3, false}}) {
        openLevel(game(), kGame, {0, 0, index});
        const auto* line = picture().find<engine::Label>("fillWord/title");
        // The label must be missing altogether on the levels around these two, not just hidden.
        EXPECT_EQ(line != nullptr, says) << index;
        if (line) {
            EXPECT_EQ(line->text(), game_ui::localized("tan_fill_square"));
            // Done with once the square is full, so that the solved board's picture holds the board alone.
            ASSERT_TRUE(game().solve() && game().waitFor("GameOverLayer"));
            // `line` was found before the level was solved, so the label may be hidden at the end
            // but not removed.
            EXPECT_FALSE(line->isShown()) << index;
        }
    }
}

TEST_F(Tangram, TheFigureLessonsLineStaysInOnePlaceThroughEveryStep) {
    openLevel(game(), kGame, kFigureLesson);
    std::optional<float> height;
    // The strokes are worked out once, before the first is played, and each leads the lesson one
    // step on.
    for (const frame::ProbeStroke& stroke : classic().solvingStrokes()) {
        if (const auto* saying = classic().find<engine::Label>("saying")) {
            // The first height seen becomes the measure for the rest. The line may be missing in a
            // step, so the check after the loop makes sure that it was seen at least once.
            if (!height) height = saying->position().y;
            EXPECT_FLOAT_EQ(saying->position().y, *height) << "piece " << stroke.part;
        }
        game().play(stroke);
        game().wait(0.5f);
    }
    EXPECT_TRUE(height.has_value());
}

TEST_F(Tangram, EachTouchOfTheClassicProbeLandsWellInsideItsPiece) {
    // A triangle turns about the middle of its long side, on its edge, where a finger a pixel off misses it.
    openLevel(game(), kGame, kFigure);
    TangramLayer_Master& screen = classic();
    const Classic& puzzle = screen.puzzle();
    // Distance to the side itself and not to its endless line: the clamp to 0 and 1 makes a point
    // beyond an end measure to that corner.
    const auto distanceToSide = [](Vec2 p, Vec2 a, Vec2 b) {
        const Vec2 ab = b - a;
        const float along = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
        return glm::distance(p, a + along * ab);
    };
    const std::vector<frame::ProbeStroke> strokes = screen.solvingStrokes();
    ASSERT_FALSE(strokes.empty());
    for (const frame::ProbeStroke& stroke : strokes) {
        const Vec2 touch = stroke.points.front();
        Outline shown;
        // The outline is read just before its stroke is played, so it includes what the earlier
        // strokes did to the piece.
        for (const Vec2& corner : puzzle.outline(stroke.part)) shown.push_back(world(screen.onScreen(corner)));
        EXPECT_TRUE(contains(shown, touch)) << stroke.part;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GT(distanceToSide(touch, shown[i], shown[(i + 1) % shown.size()]), 8.f) << stroke.part;
        }
        // A stroke with a single point is a tap that turns the piece; one with more carries it.
        if (stroke.points.size() == 1) {
            game().tap(touch);
        } else {
            game().drag(stroke.points);
        }
    }
    EXPECT_TRUE(screen.isSolved());
}

TEST_F(Tangram, OverABannerEveryLevelKeepsItsLoosePiecesAndTheirBandClearOfTheBottomBar) {
    // The banner settings are made before the game goes home, so they already hold when the first
    // level is laid out.
    core::overrideSetting("ads", "on");
    sdkTool().mySetGDPRResult(1);
    ASSERT_TRUE(game().home());
    const int tangram = game_ui::globalData().getGameIndexByName(std::string(kGame));
    const GameInfo* info = findGameInfo(kGame);
    ASSERT_TRUE(info);
    int levels = 0;
    for (int mode = 0; mode < info->modes(); ++mode) {
        // The two modes count their packages in separate fields.
        const int packages = mode == kClassicMode ? info->classicPackages : info->extensionPackages;
        for (int package = 0; package < packages; ++package) {
            const int count = frame::LevelRef{tangram, mode, package, 0}.levelCount();
            // The lessons hide the bottom bar.
            for (int index = 1; index < count; ++index, ++levels) {
                const std::string where = fmt::format("{}-{}-{}", mode, package, index);
                ASSERT_TRUE(game().level(kGame, mode, package, index)) << where;
                float bar = 0;
                for (const char* button : {"home/1", "set/1", "replay/1", "video/1", "hit/1"}) {
                    // A button can be absent or hidden on some levels; the bar's height is the
                    // upper edge of the highest one that shows.
                    const engine::Node* shown = game().find(fmt::format("InGameLayer/{}", button));
                    if (shown && shown->isShown()) bar = std::max(bar, shown->worldBounds().top());
                }
                // With no button found the bar would be 0, and each check below would pass without
                // saying anything.
                ASSERT_GT(bar, 0) << where;
                // Pieces are numbered without gaps, so the first number without a view ends the
                // loop.
                for (int piece = 0; const engine::Node* view = game().find(fmt::format("puzzle/piece{}", piece));
                     ++piece) {
                    EXPECT_GT(view->worldBounds().y, bar) << where << " piece " << piece;
                }
                // The classic board's band fits its start layout; the picture board's is the tray's own.
                if (dynamic_cast<const TangramLayer_Master*>(game().puzzle())) {
                    EXPECT_GE(game().find("tangramTray")->worldBounds().y, bar) << where << " band";
                }
            }
        }
    }
    // Proves that the loops really went through the levels and did not run empty.
    EXPECT_GT(levels, 1500);
}

TEST_F(Tangram, APieceThatReachesUnderTheBottomBarOverTheBannerIsTouchedWhereTheBoardTakesIt) {
    core::overrideSetting("ads", "on");
    ASSERT_TRUE(game().home());
    ASSERT_TRUE(game().level("TANGRAM", kExtensionMode, 5, 149));
    // solve() plays with real touches, so it fails if something over a piece takes one; the pause
    // layer staying shut shows that none of them opened it.
    EXPECT_TRUE(game().solve());
    EXPECT_FALSE(game().isOpen("PauseLayer"));
}

TEST_F(Tangram, EveryPieceThatAFingerMayLiftHasItsPictureSoonAfterTheBoardIsBuilt) {
    ASSERT_TRUE(game().home());
    openLevel(game(), kGame, kTwoRows);
    ASSERT_TRUE(engine::device());
    const std::vector<tangram::Piece>& pieces = picture().puzzle().level().pieces;
    // Counts the pieces that have a picture at this moment; it is called again after the lifting
    // to show that none was lost.
    const auto withPicture = [&] {
        int taken = 0;
        for (int each = 0; each < std::ssize(pieces); ++each) {
            taken += picture().find<PieceView>(fmt::format("piece{}", each))->hasPicture();
        }
        return taken;
    };
    const int movable = static_cast<int>(std::ranges::count(pieces, false, &tangram::Piece::fixed));
    ASSERT_GE(movable, 3);
    // One as the board is built, then one a frame.
    game().wait(0.5f);
    EXPECT_EQ(withPicture(), movable);
    // Lifting one after another lets go of none.
    for (const int each : std::vector(picture().puzzle().level().tray)) {
        carry(each);
        EXPECT_TRUE(carried().showsPicture());
        // Brings the finger back over the tray before letting go. Released on the board, the piece
        // could stay there and no longer lie in the tray.
        input().touchMoved(0, world(picture().gripOf(each)) + Vec2(0, 1));
        input().touchEnded(0, world(picture().gripOf(each)) + Vec2(0, 1));
        game().wait(0.5f);
    }
    EXPECT_EQ(withPicture(), movable);
}

TEST_F(Tangram, ACarriedPieceShowsOnePictureThatLooksAsItsLayersDo) {
    ASSERT_TRUE(game().home());
    openLevel(game(), kGame, kTwoRows);
    ASSERT_TRUE(engine::device());
    // Time for the pictures to be made, so that each piece has its own when it is lifted.
    game().wait(2);
    // Each piece whose edges slant, which lie between pixels in as many ways.
    int carriedPieces = 0;
    for (const int each : std::vector(picture().puzzle().level().tray)) {
        // Pieces with only upright and level edges would not test the smooth edge, where picture
        // and layers can differ.
        if (!slanted(each)) continue;
        ++carriedPieces;
        // carry() ends with the piece's corner on a whole pixel, so picture and layers can be
        // compared pixel by pixel.
        const Vec2 finger = carry(each);
        PieceView& piece = carried();
        ASSERT_FALSE(piece.pattern().empty());
        ASSERT_TRUE(piece.showsPicture());
        const engine::Image painted = frame();

        // Held still, it shows its layers, as a picture of the board shows them, where the picture was.
        game().wait(0.2f);
        ASSERT_FALSE(piece.showsPicture());
        const engine::Image layered = frame();
        ASSERT_EQ(painted.pixels().size(), layered.pixels().size());
        // Only the smooth edge, whose colours the picture keeps to a byte without their alpha multiplied in, may
        // round apart; a picture a pixel off, in another colour, without its pattern or its edge differs far more.
        EXPECT_LT(pixelsApart(painted, layered, 8), 10) << each;

        // Carried on, it shows the picture again; let go off the board, its layers on the way back to the tray.
        input().touchMoved(0, finger + Vec2(40, 0));
        EXPECT_TRUE(piece.showsPicture());
        input().touchMoved(0, world(picture().gripOf(each)) + Vec2(0, 1));
        input().touchEnded(0, world(picture().gripOf(each)) + Vec2(0, 1));
        EXPECT_FALSE(piece.showsPicture());
        EXPECT_TRUE(showsPosition(picture()));
    }
    // The loop skips pieces, so this makes sure that enough of them were compared.
    EXPECT_GE(carriedPieces, 2);
}

TEST_F(Tangram, EachFrameOfADragPaintsWhatAWholeRepaintPaints) {
    ASSERT_TRUE(game().home());
    openLevel(game(), kGame, kTwoRows);
    ASSERT_TRUE(engine::device());
    game().wait(2);
    Vec2 finger = carry(picture().puzzle().level().tray.front());
    // Each stretch is painted frame by frame over a whole first frame, over the board and off it, the piece shown as
    // its picture and, once it holds still, in its layers.
    const std::vector<std::vector<Vec2>> stretches{
        {{7.3f, -3.1f}, {31, -212}, {29, 0.5f}},
        {{-0.4f, 0.2f}, {-64, -20}, {-3, -61}},
        {{0, 0}, {300, -400}, {-300, 0}, {-1.5f, 2.25f}},
    };
    std::vector<bool> shown;
    for (const std::vector<Vec2>& stretch : stretches) {
        // Gives the stretch its whole first frame; the later ones are painted over it.
        ASSERT_TRUE(game().host().drawFrame());
        for (const Vec2& step : stretch) {
            // The steps are relative and add up in `finger` across all stretches, so each stretch
            // starts where the last one ended.
            input().touchMoved(0, finger += step);
            // A step of zero waits long enough for the piece to go over to its layers; the others
            // keep to about a frame so that it stays a picture.
            game().wait(step == Vec2(0, 0) ? 0.2f : 0.025f);
            ASSERT_TRUE(game().host().drawFrame());
            shown.push_back(carried().showsPicture());
        }
        // Must be read before frame() is called, since that throws the painted surface away.
        const engine::Image painted = (**engine::device()).readOffscreen();
        const engine::Image repainted = frame();
        ASSERT_EQ(painted.pixels().size(), repainted.pixels().size());
        EXPECT_EQ(pixelsChanged(painted, repainted), 0) << "the finger at " << finger.x << ", " << finger.y;
        // frame() has let go of the surface, so a redraw is asked for before the next stretch
        // paints on.
        engine::Stage::get().requestRedraw();
    }
    // The comparison means little unless the piece was seen both as its picture and in its layers.
    EXPECT_THAT(shown, testing::IsSupersetOf({true, false}));
    input().touchEnded(0, finger);
}

TEST_F(Tangram, ACancelASecondFingerAndAHintLeaveAHeldClassicPieceWhereItWas) {
    openLevel(game(), kGame, kFigure);
    TangramLayer_Master& screen = classic();
    const Classic& puzzle = screen.puzzle();
    const Pose first = puzzle.pose(1);
    const Vec2 grip = world(screen.onScreen(first.centre * kClassicScale));
    // A cancel, dragged or not, neither moves nor turns it.
    for (const Vec2& by : {Vec2(0, 0), Vec2(0, 300)}) {
        input().touchBegan(0, grip);
        input().touchMoved(0, grip + by);
        input().touchCancelled(0);
        EXPECT_EQ(puzzle.pose(1), first);
    }
    // A second finger turns nothing while the first holds a piece.
    const Pose other = puzzle.pose(2);
    input().touchBegan(0, grip);
    input().touchMoved(0, grip + Vec2(0, 300));
    const Vec2 second = world(screen.onScreen(other.centre * kClassicScale));
    input().touchBegan(1, second);
    input().touchEnded(1, second);
    EXPECT_EQ(puzzle.pose(2), other);
    // A hint first puts the held piece back.
    EXPECT_EQ(screen.showHint(), IGameBase::kHintApplied);
    EXPECT_FALSE(screen.heldPiece());
    // The hint may choose this very piece and move it to its place; only otherwise must it be back
    // where it was.
    if (!puzzle.hinted(1)) {
        EXPECT_EQ(puzzle.pose(1).centre, first.centre);
    }
    // The finger comes up after its piece was taken from it, which must change nothing.
    input().touchEnded(0, grip + Vec2(0, 300));
    EXPECT_EQ(screen.marksShown("hint"), 1);
    EXPECT_TRUE(showsPosition(screen));
}

TEST_F(Tangram, AHintCostsOnceStarsItsPieceClearsItsPlaceAndSurvivesAReplay) {
    openSquareOfFour();
    // The square stands where the large triangle belongs, so a hint either sends it home or out of the way.
    put(game(), kSmallSquare, {0, 0});
    ASSERT_EQ(picture().puzzle().place(kSmallSquare).state, State::Placed);
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(0.5f);
    const auto hinted = [&] {
        std::vector<int> pieces;
        for (int piece = 0; piece < 4; ++piece) {
            if (picture().puzzle().place(piece).state == State::Hinted) pieces.push_back(piece);
        }
        return pieces;
    };
    ASSERT_EQ(hinted().size(), 1u);
    const int piece = hinted().front();
    // No other piece may lie over the hinted one's home, so whatever stood in the way has been
    // cleared.
    EXPECT_FALSE(picture().puzzle().overlapsAny(piece, picture().puzzle().level().pieces[piece].home));
    EXPECT_EQ(picture().marksShown("hint"), 1);
    EXPECT_EQ(game().coins(), coins - 15);
    EXPECT_THAT(resumeLine(), HasSubstr("-2"));

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    game().wait(0.5f);
    EXPECT_EQ(hinted(), std::vector<int>{piece});
    EXPECT_EQ(picture().marksShown("hint"), 1);
    // The same total as before the replay: the hint is kept and is not paid for twice.
    EXPECT_EQ(game().coins(), coins - 15);

    openLevel(game(), kGame, kSquare);
    EXPECT_EQ(hinted(), std::vector<int>{piece}) << "opened again, the level goes on with its hint";
}

TEST_F(Tangram, ContinuingBringsBackEveryPieceAndTheHintedOnesFixedAndStarred) {
    std::string picturePosition;
    // The position is saved in a run of its own, so the game below has only the saved files to go
    // by.
    earlierRun([&](Driver& run) {
        openLevel(run, kGame, kRectangles);
        TangramLayer& screen = pictureOf(run);
        const Level& level = screen.puzzle().level();
        put(run, level.tray[0], level.pieces[level.tray[0]].home);
        put(run, level.tray[1], {0, 0});
        ASSERT_EQ(screen.showHint(), 1);
        openLevel(run, kGame, kFigure);
        TangramLayer_Master& figure = classicOf(run);
        // The centre is converted before the tap; a tap only turns the piece, so the same point
        // still holds it for the drag.
        const Vec2 grip = figure.toWorld(figure.onScreen(figure.puzzle().pose(3).centre * kClassicScale));
        run.tap(grip);
        run.drag({grip, grip + Vec2(40, 500)});
        ASSERT_EQ(figure.showHint(), 1);
    });
    continueLevel(game(), kGame, kFigure);
    EXPECT_EQ(classic().marksShown("hint"), 1);
    EXPECT_TRUE(showsPosition(classic()));
    const std::string classicLine = classic().positionText();
    EXPECT_EQ(resumeLine(), fmt::format("{}^{}", classic().level(), classicLine));
    EXPECT_TRUE(game().solve());

    // Opened only to read the level's number and its count of movable pieces for the line built
    // next.
    openLevel(game(), kGame, kRectangles);
    // A piece off the board refuses the whole line.
    std::string line = fmt::format("{}", picture().level());
    // The line has one entry for each movable piece: this loop writes all but one, and the bad
    // entry takes the last place. With the right length, only that entry can be the cause of the
    // refusal.
    for (int piece = 1; piece < picture().puzzle().level().movable(); ++piece) line += "^-1";
    line += "^99999";
    ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", line));
    // Capturing has to begin before the level is continued, as the message is logged on the way
    // in.
    const LogCapture log;
    continueLevel(game(), kGame, kRectangles);
    EXPECT_TRUE(log.contains("cannot be restored"));
    // All movable pieces are in the tray: the good entries are not used either.
    EXPECT_EQ(picture().marksShown("tray"), picture().puzzle().level().movable());
}

TEST_F(Tangram, AClassicGameSavedUnderTheLevelsOwnTrayComesBackWithItsLoosePiecesInTheTrayAsItIsNow) {
    for (const int index : {1, 46, 115}) {
        const LevelSpot spot{kFigure.mode, kFigure.package, index};
        openLevel(game(), kGame, spot);
        const int level = classic().level();
        // Read from the level table directly, because the open board's own level already has the
        // tray as it is now.
        const auto record = findLevel(g_mapTangramData_Master, level);
        ASSERT_TRUE(record);
        const auto old = ClassicLevel::parse(record->name, record->solvedX, record->solvedY, record->shapes,
                                             record->widths, record->heights, record->solvedRotations, record->startX,
                                             record->startY, record->startRotations);
        ASSERT_TRUE(old);
        // A line of a game saved while the tray was the level's own start places: the first piece on its place in
        // the figure, and every other one in the tray, turned once there.
        const auto turnedOnce = [&](int piece) { return (old->shapes[piece].start.turn + 1) % kTurns; };
        const Pose placed = old->shapes[0].solution;
        // After the level number come four values for each piece: x, y, turn and a 0.
        std::string line = fmt::format("{}^{}^{}^{}^0", level, placed.centre.x, placed.centre.y, placed.turn);
        for (int piece = 1; piece < std::ssize(old->shapes); ++piece) {
            const Vec2 at = old->shapes[piece].start.centre;
            line += fmt::format("^{}^{}^{}^0", at.x, at.y, turnedOnce(piece));
        }
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", line));
        continueLevel(game(), kGame, spot);
        game().wait(0.5f);

        const Classic& back = classic().puzzle();
        EXPECT_EQ(back.pose(0), placed) << index;
        for (int piece = 1; piece < back.pieces(); ++piece) {
            // A loose piece is expected at the present start place but with the turn that was
            // saved, so the two come from different sources.
            EXPECT_EQ(back.pose(piece), (Pose{back.level().shapes[piece].start.centre, turnedOnce(piece)}))
                << index << " piece " << piece;
            // Only lower numbers are tried, so each pair is compared once, the placed piece
            // included.
            for (int other = 0; other < piece; ++other) {
                EXPECT_FALSE(overlap(back.outline(piece), back.outline(other)))
                    << index << " pieces " << other << " and " << piece;
            }
        }
        EXPECT_TRUE(showsPosition(classic())) << index;
    }
}

TEST_F(Tangram, AChangeOfThemeMovesNothingAndTheWoodThemeShowsTheWoodBackdrop) {
    openLevel(game(), kGame, kSquare);
    const Level& level = picture().puzzle().level();
    put(game(), level.tray[0], level.pieces[level.tray[0]].home);
    const std::string position = picture().positionText();
    // The colour is noted before the theme changes; a later read could only be compared with
    // itself.
    const Color ground = picture().get("tangramBoard").color();
    game_ui::globalData().setThemeIndex(static_cast<int>(Theme::Dark));
    game_ui::globalData().LoadMapSkinDef();
    // The notice goes out after the new theme's colours are loaded, so that the board repaints
    // with those and not with the old ones.
    engine::notify(msg::kThemeChange);
    EXPECT_NE(picture().get("tangramBoard").color(), ground);
    EXPECT_EQ(picture().marksShown("wood"), 0);
    game().useTheme(static_cast<int>(Theme::Wood));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(picture().marksShown("wood"), 1);
    EXPECT_EQ(picture().positionText(), position);
    EXPECT_TRUE(showsPosition(picture()));
}

TEST_F(Tangram, ABadLevelIsLoggedCostsNothingAndIsNeverSolved) {
    TangramData overlapping = squareOfFour();
    // The tray now names pieces 2, 0 and 1 but not 3, so the level cannot be accepted.
    overlapping.tray = "2^0^1";
    const std::pair<std::optional<TangramData>, const char*> cases[] = {
        {overlapping, "TangramData level 1: "},
        {std::nullopt, "TangramData level 1: no such level"},
    };
    for (const auto& [row, logged] : cases) {
        ASSERT_TRUE(game().home());
        // Lives for one round of the loop only. With a row the level's data is replaced; with the
        // number alone the level is reported as missing.
        const ChangedLevel changed =
            row ? ChangedLevel("data/TangramData.csv", *row) : ChangedLevel("data/TangramData.csv", 1);
        const LogCapture log;
        // The result is not checked; the test goes by the log and by what a hint costs afterwards.
        game().level("TANGRAM", 0, 0, 1);
        EXPECT_TRUE(log.contains(logged)) << logged;
        expectHintCostsNothing(game());
        EXPECT_TRUE(game().home());
    }
}

}  // namespace
