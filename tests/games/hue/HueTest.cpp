/*
 * Plays the colour-swapping game through the driver: a test opens a level, waits until its tiles
 * are dealt, drags tiles between homes and then reads the puzzle behind the screen. Saved
 * positions serve as snapshots, equal when a drag was refused or a board came back as it was left.
 * Tests that need a known board put their own row in the level table before they open the level. A
 * tile and its home share one number, which is why the tests pass tiles where cells are expected.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/ColorDistance.h"
#include "base/FileIO.h"
#include "core/data/LevelTables.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "games/hue/HueItem.h"
#include "games/hue/HueLayer.h"
#include "support/LogCapture.h"
#include "support/game/ChangedLevel.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace hue;

constexpr std::string_view kGame = "LOVE";

constexpr char kTable[] = "data/HueData.csv";
// Mode, package and level; the rows put in for this spot carry the id 3.
constexpr LevelSpot kFirst{0, 0, 3};
/// Corners fixed on a board of three by three.
const HueData kThree{3, "3x3", "0^0^0|255^0^0|255^0^255|0^0^255", "0^2^6^8"};

// The cast is to a reference, so a puzzle of another type throws instead of giving a null screen.
HueLayer& screenOf(Driver& game) {
    return dynamic_cast<HueLayer&>(*game.puzzle());
}

class Hue : public GameTest {
protected:
    HueLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    // Goes home before the row is replaced, so the level opened next starts from the new row. The
    // change is held by the fixture, which lives for one test.
    void change(const HueData& row) {
        ASSERT_TRUE(game().home());
        m_changed.reset();
        m_changed.emplace(kTable, row);
    }

    /// Drags the tile that rests on one home onto another home.
    void drag(int from, int to) {
        const Vec2 start = screen().toWorld(screen().homeOf(from));
        const Vec2 end = screen().toWorld(screen().homeOf(to));
        // The midpoint gives the drag a step between press and drop.
        game().drag({start, glm::mix(start, end, 0.5f), end});
        game().wait(0.4f);
    }

    // Input and hints are refused while the tiles are dealt, so tests wait here before they drag.
    void waitForTheDeal() { game().wait(3); }

private:
    std::optional<ChangedLevel> m_changed;
};

TEST_F(Hue, TheLessonTakesAnySwapThatBringsATileHomeAndRefusesOneFromHome) {
    openLevel(game(), kGame, {0, 0, 0});
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
    waitForTheDeal();
    EXPECT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
    // Copied out of the puzzle, so the pair stays the one first taught while later drags change
    // the board.
    const auto [taught, target] = *puzzle().lesson();
    const Vec2 handStart = *screen().whereIs(fmt::format("tile/{}", taught));
    const std::vector<int>& movable = puzzle().level().movable;
    const auto away = [&](int tile) { return !puzzle().isHome(tile); };

    // A tile at home, dragged onto one that is away, would take it away from home.
    bool refusedOne = false;
    for (const int tile : movable) {
        if (refusedOne || away(tile)) continue;
        const std::string before = puzzle().savePosition();
        // Counted before the drag, so that this refusal can be told from earlier ones.
        const int refused = timesRefused(game());
        drag(puzzle().cellOf(tile), puzzle().cellOf(taught));
        EXPECT_EQ(puzzle().savePosition(), before) << "a swap that takes a tile from home";
        EXPECT_TRUE(lessonShowsItsMoveAgain(game(), refused, handStart));
        refusedOne = true;
    }
    // Fails when no movable tile started at home, since the refusal would then not have been tried
    // at all.
    EXPECT_TRUE(refusedOne);

    // Another tile than the hand's, dragged home out of the hand's order.
    for (const int tile : movable) {
        // Besides the hand's own two tiles, this skips a tile whose home is held by one of them:
        // the swap would move that one and spoil the taught move tried below.
        if (tile == taught || tile == target || !away(tile) || puzzle().tileOn(tile) == taught ||
            puzzle().tileOn(tile) == target)
            continue;
        drag(puzzle().cellOf(tile), tile);
        game().wait(0.5f);
        EXPECT_TRUE(puzzle().isHome(tile));
        break;
    }
    // The tile that the hand lands on, dragged onto the one it starts from, makes the same swap.
    if (away(taught)) {
        drag(puzzle().cellOf(target), puzzle().cellOf(taught));
        game().wait(0.5f);
        // One swap need not bring both tiles home, so either will do.
        EXPECT_TRUE(puzzle().isHome(taught) || puzzle().isHome(target));
    }
    ASSERT_TRUE(game().solve());
    EXPECT_TRUE(resultOpens(game()));
}

TEST_F(Hue, TheLessonsLineShowsFromItsFirstFrameThroughTheDeal) {
    openLevel(game(), kGame, {0, 0, 0});
    const auto* line = screen().find<engine::Label>("title");
    ASSERT_NE(line, nullptr);
    const std::string taught = game_ui::localized("help_hue_1");
    EXPECT_EQ(line->text(), taught) << "not the bare title while the tiles are dealt";
    waitForTheDeal();
    EXPECT_EQ(line->text(), taught);
}

TEST_F(Hue, TheBoardIsTallerThanWideBetweenTheLessonsTitleAndTheButtons) {
    openLevel(game(), kGame, {0, 0, 0});
    const Rect board = screen().find<engine::Node>("hueFrame")->worldBounds();
    // The frame is 200 taller than wide, give or take 1.
    EXPECT_NEAR(board.height - board.width, 200, 1);
    const Rect title = screen().find<engine::Node>("title")->worldBounds();
    // The y axis points up: the board's top edge must not pass the title's bottom edge, and below,
    // its bottom edge must lie above the buttons' top.
    EXPECT_LE(board.top(), title.y) << "the lesson's title stays clear";
    game().tap("skip");
    ASSERT_TRUE(game().waitUntil("the buttons", [&] { return game().shows("hit/1"); }));
    EXPECT_GT(board.y, game().find("hit/1")->worldBounds().top());
}

TEST_F(Hue, ALevelOfEveryPackageIsWonByDrags) {
    std::vector<LevelSpot> spots;
    // Level 49 of seven packages in mode 0 and level 0 of three in mode 1, ten levels in all.
    for (int package = 0; package < 7; ++package) spots.push_back({0, package, 49});
    for (int package = 0; package < 3; ++package) spots.push_back({1, package, 0});
    for (const LevelSpot spot : spots) {
        openLevel(game(), kGame, spot);
        ASSERT_TRUE(game().solve()) << spot.mode << " " << spot.package;
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Hue, TheBoardIsDealtADragSwapsAndAFixedTileRefuses) {
    change(kThree);
    openLevel(game(), kGame, kFirst);
    EXPECT_TRUE(screen().isBusy()) << "the tiles are being dealt";
    waitForTheDeal();
    EXPECT_FALSE(puzzle().solved());
    const int away = *std::ranges::find_if(puzzle().level().movable, [&](int tile) { return !puzzle().isHome(tile); });
    const std::string before = puzzle().savePosition();
    // Cell 0 is one of the corners that the row fixes.
    drag(puzzle().cellOf(away), 0);
    EXPECT_EQ(puzzle().savePosition(), before) << "a fixed tile takes no drop";
    drag(puzzle().cellOf(away), away);
    EXPECT_TRUE(puzzle().isHome(away));
}

TEST_F(Hue, TheDotOfAFixedTileStandsOutOnItsTile) {
    // The corners blend from black, red, magenta and blue: dark and light tiles both carry a dot.
    change(kThree);
    openLevel(game(), kGame, kFirst);
    waitForTheDeal();
    int dots = 0;
    game().mainLayer().forEachNode([&](engine::Node& node) {
        if (node.name() != "fixed" || !node.isShown()) return;
        ++dots;
        // The dot hangs under its tile, whose first child carries the tile's colour.
        const Color tile = node.parent()->children().front()->color();
        EXPECT_GE(colors::contrast(node.color(), tile), colors::kPieceContrast)
            << int(tile.r) << "," << int(tile.g) << "," << int(tile.b);
    });
    // One for each fixed corner, 0, 2, 6 and 8. The count also fails if the walk met no dots and
    // so compared nothing.
    EXPECT_EQ(dots, 4);
}

TEST_F(Hue, AHintBringsTheLowestRowHomeWithStarsCostsOnceAndSurvivesReplay) {
    openLevel(game(), kGame, {0, 1, 10});
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused) << "not while the tiles are dealt";
    waitForTheDeal();
    // Read before the hint is taken, as the next hint may name another row afterwards.
    const int row = *puzzle().nextHint();
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(4);
    const int price = coins - game().coins();
    EXPECT_GT(price, 0);
    // True when each movable tile with its home in rows 0 to upTo is both at home and locked;
    // tiles of higher rows are not looked at. For upTo 0 only the first row counts.
    const auto rowHome = [&](int upTo) {
        return std::ranges::all_of(puzzle().level().movable, [&](int tile) {
            return puzzle().level().row(tile) > upTo || (puzzle().isHome(tile) && puzzle().isLocked(tile));
        });
    };
    EXPECT_TRUE(rowHome(row));
    EXPECT_GT(screen().marksShown("hint"), 0);
    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    waitForTheDeal();
    EXPECT_TRUE(rowHome(row));
    // The replay keeps the hinted row and neither charges for it again nor gives the coins back.
    EXPECT_EQ(game().coins(), coins - price);
}

TEST_F(Hue, TheDealOfAContinuedOrReplayedLevelLeavesItsHintedTilesAsTheyAre) {
    openLevel(game(), kGame, {0, 1, 10});
    waitForTheDeal();
    ASSERT_TRUE(game().tap("hit/1"));
    game().wait(4);
    // A hint that solved the board would leave no loose tiles for the deals below.
    ASSERT_FALSE(puzzle().solved());
    // Gathers the tiles seen smaller than full size at some moment of the deal. It samples 120
    // times, 0.025 seconds apart, which covers the same three seconds as waiting for the deal. It
    // must therefore run straight after the level opens, or the deal is over before the first
    // look.
    const auto dealSeen = [&] {
        std::set<int> shrunk;
        for (int tick = 0; tick < 120; ++tick) {
            screen().forEachNode([&](engine::Node& node) {
                if (const auto* item = dynamic_cast<HueItem*>(&node); item && item->scale().x < 1) {
                    shrunk.insert(item->tile());
                }
            });
            game().wait(0.025f);
        }
        return shrunk;
    };
    const auto lockedAmong = [&](const std::set<int>& tiles) {
        return std::ranges::count_if(tiles, [&](int tile) { return puzzle().isLocked(tile); });
    };
    continueLevel(game(), kGame, {0, 1, 10});
    std::set<int> shrunk = dealSeen();
    EXPECT_FALSE(shrunk.empty()) << "the loose tiles are dealt";
    EXPECT_EQ(lockedAmong(shrunk), 0) << "a hinted tile stays as a fixed one does";
    EXPECT_GT(screen().marksShown("hint"), 0);

    ASSERT_TRUE(game().ready() && game().tap("replay/1"));
    shrunk = dealSeen();
    EXPECT_FALSE(shrunk.empty());
    EXPECT_EQ(lockedAmong(shrunk), 0);
}

TEST_F(Hue, ContinuingBringsTheBoardBackAndADamagedLineStartsFresh) {
    change(kThree);
    openLevel(game(), kGame, kFirst);
    waitForTheDeal();
    // A swap that leaves the board unsolved, so that it is saved.
    const int away = *std::ranges::find_if(puzzle().level().movable, [&](int tile) { return !puzzle().isHome(tile); });
    const std::vector<int>& movable = puzzle().level().movable;
    const auto home = std::ranges::find_if(movable, [&](int tile) { return puzzle().isHome(tile); });
    // The swap must not solve the board. A tile at home is the first choice, since the swap takes
    // it away from there. With none at home, another movable tile is taken: five tiles move on
    // this board (1, 3, 4, 5 and 7), so one swap settles two at most and three stay away.
    const int other = home != movable.end() ? *home : away == movable.front() ? movable.back() : movable.front();
    drag(puzzle().cellOf(away), puzzle().cellOf(other));
    ASSERT_FALSE(puzzle().solved());
    const std::string played = puzzle().savePosition();
    continueLevel(game(), kGame, kFirst);
    waitForTheDeal();
    EXPECT_EQ(puzzle().savePosition(), played);

    // The first line has eight tiles after the leading 3 where the board has nine cells, the
    // second puts 2 and 0 on the fixed corners 0 and 2, and the third has each tile at home.
    for (const char* damaged : {"3^0^5^2^3^4^1^6^7", "3^2^5^0^3^4^1^6^7^8", "3^0^1^2^3^4^5^6^7^8"}) {
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        game_ui::globalData().setGameContinue(true);
        // Made anew for each line, so the message found belongs to this opening and not to the one
        // before.
        const LogCapture log;
        openLevel(game(), kGame, kFirst);
        waitForTheDeal();
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_FALSE(puzzle().solved()) << "a line that says solved is damaged too";
    }
}

TEST_F(Hue, ABadLevelIsLoggedAndCostsNothing) {
    // The first row fixes eight of nine cells, leaving tile 8 nothing to swap with; the second is
    // one cell wide; the third has 300 in a colour, above 255.
    const std::pair<HueData, const char*> cases[] = {
        {{3, "3x3", "0^0^0|255^0^0|255^0^255|0^0^255", "0^1^2^3^4^5^6^7"}, "only 1 tiles move"},
        {{3, "1x5", "0^0^0|255^0^0|255^0^255|0^0^255", ""}, "no size of two by two"},
        {{3, "3x3", "0^0^0|255^0^0|255^0^300|0^0^255", ""}, "out of range"},
    };
    for (const auto& [row, reason] : cases) {
        change(row);
        const LogCapture log;
        game().level("LOVE", 0, 0, 3);
        EXPECT_TRUE(log.contains(reason)) << reason;
        expectHintCostsNothing(game());
    }
}

}  // namespace
