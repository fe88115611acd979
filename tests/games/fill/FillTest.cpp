/*
 * Drives the running game through its screens: it opens levels, sends touches at the places where
 * the cells are drawn, and reads back the puzzle, the labels and the sprites. The tests share the
 * global table g_mapFillData with the game. Opening a level loads the table, and some tests then
 * change a row and open the level again to play it. The fixture Fills turns cell numbers into
 * touches, while the tests themselves cover lessons, lines of help, strokes, saved games, hints,
 * themes and a level that cannot be built.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "base/ColorDistance.h"
#include "base/FileIO.h"
#include "base/NumberList.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Notifications.h"
#include "games/fill/FillLayer.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"
#include "support/game/PictureColour.h"
#include "support/game/PlayerSteps.h"

namespace {

using drive::Driver;
using namespace fill;
using testing::ElementsAre;

constexpr std::string_view kGame = "FILL";

// Mode 0, package 5, level 12, which has the id 5 * 50 + 12 = 262. It is not the first level of a
// package, so it opens without a lesson.
constexpr LevelSpot kPlain{0, 5, 12};
/// Four by three: from 1 the stroke steps onto the jump cell 2 and goes on out of its partner 10, onto 11.
const FillData kJumpRow{12, "4^3", "1^1^1^0^1^1^1^1^1^1^1^1", "0^1^2^10^11^7^6^5^4^8^9", "", "2^10"};

constexpr char kBridgeLine[] = "Cross a bridge twice, once each way.";
constexpr char kJumpLine[] = "Step onto a ring to go on from its twin.";
constexpr char kLessonLine[] = "Follow the hand to draw the line.";

/// What the table writes: a bridge entry below 101, a jump group of two cells.
bool writesBridge(const FillData& row) {
    const auto entries = parseNumbers(row.bridges);
    // A text that cannot be parsed counts as having no bridge.
    return entries && std::ranges::any_of(*entries, [](int cell) { return cell < 101; });
}
bool writesJump(const FillData& row) {
    const auto groups = parseNumberGroups(row.jumps);
    return groups && std::ranges::any_of(*groups, [](const Numbers& group) { return group.size() == 2; });
}

FillLayer& screenOf(Driver& game) {
    // The cast is to a reference, so a puzzle of another type throws std::bad_cast instead of
    // passing on a null pointer.
    return dynamic_cast<FillLayer&>(*game.puzzle());
}

class Fills : public GameTest {
protected:
    FillLayer& screen() { return screenOf(game()); }
    const Puzzle& puzzle() { return screen().puzzle(); }

    // Touches the middle of each cell in turn as one stroke. A single cell becomes a tap, and the
    // wait at the end gives the game time to take in the touches before a test looks at the
    // puzzle.
    void stroke(std::initializer_list<int> cells) {
        std::vector<Vec2> points;
        for (const int cell : cells) points.push_back(screen().toWorld(screen().centreOf(cell)));
        if (points.size() == 1) {
            game().tap(points.front());
        } else {
            game().drag(points);
        }
        game().wait(0.2f);
    }

    /// The table is read again only for a level of another file, so the row stays.
    void openJumps() {
        // The first opening gets the table loaded. A row written before that could be lost when
        // the file is read, and the second opening is the one that builds the level from the
        // changed row.
        openLevel(game(), kGame, {0, 0, 12});
        g_mapFillData[12] = kJumpRow;
        openLevel(game(), kGame, {0, 0, 12});
    }

    // Opens the level by way of its saved stroke, where openLevel is used for a start from the
    // beginning.
    void resume(LevelSpot spot) {
        continueLevel(game(), kGame, spot);
        game().wait(0.2f);
    }
};

TEST_F(Fills, EachLessonTakesOnlyItsPathAndEndsOnTheResult) {
    for (const int package : {0, 1, 2}) {
        openLevel(game(), kGame, {0, package, 0});
        EXPECT_TRUE(screen().isInTutorial()) << package;
        EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
        const Level& level = puzzle().level();
        // A touch on a neighbour of the start that the path does not take next changes nothing.
        for (const Direction way : kDirections) {
            const int other = level.neighbour(level.start, way);
            // Leaves out directions that lead off the board, the cell that the answer takes next,
            // and hidden cells. What remains are moves that are possible in themselves but that
            // the lesson must refuse.
            if (other < 0 || other == level.solution[1] || level.isHidden(other)) continue;
            stroke({level.start, other});
            EXPECT_THAT(puzzle().stroke(), ElementsAre(level.start)) << package;
        }
        // The hand has to be on show before the lesson is played to its end, or its absence would
        // go unnoticed.
        ASSERT_TRUE(game().waitUntil("the hand", [&] { return game().shows("TutorialHand"); }));
        ASSERT_TRUE(game().solve()) << package;
        EXPECT_TRUE(screen().isSolved()) << package;
        EXPECT_TRUE(game().waitFor("GameOverLayer"));
    }
}

TEST_F(Fills, ASmallBoardFillsItsPictureOnTheLevelCompleteCard) {
    openLevel(game(), kGame, {0, 0, 0});
    const Rect area = screen().pictureArea();
    const Level& level = puzzle().level();
    const Vec2 first = screen().centreOf(0), last = screen().centreOf(level.cellCount() - 1);
    // The distance runs between the middles of the outer cells, so it falls one cell short of the
    // board's width. Three columns that fill the area give 2/3, or about 0.67, which is still over
    // the limit.
    EXPECT_TRUE(area.contains(first) && area.contains(last));
    // The board, not the free square around it, sets the scale of the picture.
    EXPECT_GT((last.x - first.x) / std::max(area.width, area.height), 0.6f) << level.columns;
}

TEST_F(Fills, TheFirstLevelOfATableWithABridgeOrAJumpSaysWhatItDoesClearOfTheBoard) {
    struct Table {
        int mode;
        std::vector<int> packages;  ///< in the order of play
        int levels;
    };
    const Table tables[] = {{0, {0, 5, 1, 6, 2, 3, 4}, 50}, {1, {0, 1}, 150}};
    for (const Table& table : tables) {
        // Opening any level of the mode loads its table, which the loops below then read to work
        // out the expected lines.
        openLevel(game(), kGame, {table.mode, 0, 0});
        std::vector<std::pair<LevelSpot, std::string>> expected;
        bool bridgeMet = false;
        bool jumpMet = false;
        for (int order = 0; order < std::ssize(table.packages); ++order) {
            const int package = table.packages[order];
            for (int index = 0; index < table.levels; ++index) {
                // In mode 0 the id follows from the package number, in mode 1 from the place in
                // the order of play. Level 3 of package 5 in mode 0 is 5 * 50 + 3 = 253, although
                // that package is played second.
                const int id = table.mode == 0 ? package * table.levels + index : order * table.levels + index;
                const FillData& row = g_mapFillData.at(id);
                std::string line;
                // The exchange runs only for a row that has a bridge, so the flag is set by the
                // first such row in the order of play, and later rows get no line.
                if (writesBridge(row) && !std::exchange(bridgeMet, true)) line = kBridgeLine;
                // A level that is the first for both gets two lines, with the bridge above the
                // jump.
                if (writesJump(row) && !std::exchange(jumpMet, true))
                    line += std::string(line.empty() ? "" : "\n") + kJumpLine;
                if (line.empty() && table.mode == 0 && index == 0 && package <= 2) line = kLessonLine;
                expected.push_back({{table.mode, package, index}, line});
            }
        }
        // Without this check a table that lacks bridges or jumps would pass while one of the lines
        // was never tested.
        ASSERT_TRUE(bridgeMet && jumpMet) << "mode " << table.mode;
        for (const auto& [spot, line] : expected) {
            openLevel(game(), kGame, spot);
            const std::string where = fmt::format("mode {} package {} level {}", spot.mode, spot.package, spot.index);
            const auto* words = game().find<engine::Label>("puzzle/title");
            // A missing label counts as an empty text, so it fails only where a line is expected.
            EXPECT_EQ(words ? words->text() : "", line) << where;
            if (!words) continue;
            // The top of the last cell, half a cell above its middle: the words stand clear above the board.
            const float boardTop = screen().toWorld(screen().centreOf(puzzle().level().cellCount() - 1)).y + 50;
            EXPECT_GE(words->worldTransform().apply(words->textBounds()).y, boardTop) << where;
        }
    }
}

TEST_F(Fills, ALevelMetBeforeInTheOrderOfPlayTakesTheLinesAndASkippedLessonKeepsItsOwn) {
    // Package 5 is played before package 1. Its first level becomes a copy of one of package 2 that has both a bridge
    // and a jump pair; the table is read again only for a level of another file, so the row stays.
    openLevel(game(), kGame, {0, 5, 0});
    ASSERT_TRUE(writesBridge(g_mapFillData.at(101)) && writesJump(g_mapFillData.at(101)));
    g_mapFillData.at(250) = g_mapFillData.at(101);
    // The copied row still carries the id 101, which has to match its new place in the table.
    g_mapFillData.at(250).id = 250;
    openLevel(game(), kGame, {0, 5, 0});
    EXPECT_EQ(game().text("puzzle/title"), fmt::format("{}\n{}", kBridgeLine, kJumpLine));
    // Both lines now belong to level 250, which is played earlier, so these first levels fall back
    // to the line of the lesson.
    for (const int package : {1, 2}) {
        openLevel(game(), kGame, {0, package, 0});
        EXPECT_EQ(game().text("puzzle/title"), kLessonLine) << package;
    }

    // A level of the other table reads this one afresh.
    openLevel(game(), kGame, {1, 0, 0});
    openLevel(game(), kGame, {0, 1, 0});
    ASSERT_TRUE(skipLesson(game()));
    EXPECT_FALSE(screen().isInTutorial());
    EXPECT_EQ(game().text("puzzle/title"), kBridgeLine);
}

TEST_F(Fills, ALevelOfEveryPackageIsWonByTouches) {
    // Takes the last level of each package, number 49 in mode 0 and 149 in mode 1.
    std::vector<LevelSpot> spots;
    for (int package = 0; package < 7; ++package) spots.push_back({0, package, 49});
    for (int package = 0; package < 2; ++package) spots.push_back({1, package, 149});
    for (const LevelSpot spot : spots) {
        openLevel(game(), kGame, spot);
        ASSERT_TRUE(game().solve());
        EXPECT_TRUE(screen().isSolved()) << spot.mode << " " << spot.package;
        EXPECT_TRUE(resultOpens(game()));
    }
}

TEST_F(Fills, StrokesFillAndBackOffAndAJumpGoesOnBeyond) {
    openJumps();
    stroke({0, 1, 2});
    // Stepping onto 2 carries the stroke through the partner 10 and on to 11 in the same
    // direction. The jump cells do not appear in the stroke.
    EXPECT_THAT(puzzle().stroke(), ElementsAre(0, 1, 11));
    stroke({10, 11, 7, 6});
    EXPECT_THAT(puzzle().stroke(), ElementsAre(0, 1, 11, 7, 6));
    stroke({7});
    EXPECT_THAT(puzzle().stroke(), ElementsAre(0, 1, 11, 7));
    // Going back to 1 also takes back the jump, so only 0 and 1 stay marked.
    stroke({1});
    EXPECT_THAT(puzzle().stroke(), ElementsAre(0, 1));
    EXPECT_EQ(screen().marksShown("visited"), 2) << "the jump cells are free again";
}

TEST_F(Fills, AContinueKeepsAStrokeAcrossAJumpAndADamagedLineStartsFresh) {
    openJumps();
    stroke({0, 1, 2});
    stroke({10, 11, 7});
    resume({0, 0, 12});
    EXPECT_THAT(puzzle().stroke(), ElementsAre(0, 1, 11, 7));
    // The first line leaves out the jump cells between 1 and 11, the second returns to the used
    // cell 0, the third goes from 0 to 9, which are not neighbours, and the last holds no number.
    for (const std::string damaged : {"12^0^1^11^7", "12^0^1^2^10^11^7^0", "12^0^9", "12^0^x"}) {
        // The order matters: the file is written only once the level has been left.
        ASSERT_TRUE(game().home() && file::write(folder / "lastpath.txt", damaged));
        // A new capture for each line keeps the message of one damaged line from passing the check
        // for the next.
        const LogCapture log;
        resume({0, 0, 12});
        EXPECT_TRUE(log.contains("cannot be restored")) << damaged;
        EXPECT_THAT(puzzle().stroke(), ElementsAre(0)) << damaged;
    }
}

TEST_F(Fills, TheHintDrawsTheAnswerAndWinsAtOnce) {
    openLevel(game(), kGame, kPlain);
    // The hint is bought with a stroke already begun, so it has to win from a board that is not
    // fresh.
    stroke({puzzle().level().solution[0], puzzle().level().solution[1]});
    const int coins = game().coins();
    ASSERT_TRUE(game().tap("hit/1"));
    EXPECT_TRUE(screen().isSolved()) << "the win does not wait for the drawing";
    EXPECT_LT(game().coins(), coins);
    EXPECT_EQ(screen().marksShown("hint"), 1);
    EXPECT_EQ(screen().showHint(), IGameBase::kHintRefused);
}

TEST_F(Fills, EveryThemeRecoloursTheDotsAndWoodAddsItsBoard) {
    openLevel(game(), kGame, kPlain);
    const auto colour = [&] { return game().find<engine::Node>("dot0")->color(); };
    const Color before = colour();
    game().useTheme(static_cast<int>(Theme::Wood));
    // The screen is already open, so it is told to take on the new theme. Tests that set the theme
    // before they open a level do without this.
    engine::notify(msg::kThemeChange);
    EXPECT_NE(colour(), before);
    EXPECT_EQ(screen().marksShown("wood"), 1);
    game().useTheme(static_cast<int>(Theme::Dark));
    engine::notify(msg::kThemeChange);
    EXPECT_EQ(screen().marksShown("wood"), 0);
}

TEST_F(Fills, OnWoodTheRingAroundTheStartShowsClearlyOverThePlank) {
    game().useTheme(static_cast<int>(Theme::Wood));
    openLevel(game(), kGame, kPlain);
    const auto* head = game().find<engine::Sprite>("puzzle/head");
    ASSERT_NE(head, nullptr);
    const auto& layers = game().find<engine::Node>("puzzle")->children();
    const auto placeOf = [&](std::string_view name) {
        // Gives the place among the children, where a later one is drawn on top. A name that is
        // not found gives the number of children, which is why the head is checked for null first.
        return std::ranges::find_if(layers, [&](const auto& node) { return node->name() == name; }) - layers.begin();
    };
    EXPECT_GT(placeOf("head"), placeOf("wood")) << "drawn after the plank";
    const Color plank = pictureColour("fillbg_wood.png", {0.5f, 0.5f});
    // The ring is partly see-through, so its colour is mixed with the plank below it before the
    // two are compared.
    const Color ring = over(Color::rgb(head->color().r, head->color().g, head->color().b, head->opacity()), plank);
    EXPECT_TRUE(colors::tellApart(ring, plank)) << colors::deltaE(ring, plank);
}

TEST_F(Fills, OnWoodAVisitedJumpCellShowsTheWoodenBeadOfItsPair) {
    openJumps();
    game().useTheme(static_cast<int>(Theme::Wood));
    engine::notify(msg::kThemeChange);
    stroke({0, 1, 2});
    const engine::SpriteFrame bead = engine::spriteFrames().get("fillcircle_wood2.png");
    ASSERT_TRUE(bead);
    for (const char* name : {"dot2", "dot10"}) {
        const auto* dot = game().find<engine::Sprite>(name);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->frame(), bead) << name;
        // White leaves the picture of the bead untinted.
        EXPECT_EQ(dot->color(), Color::white()) << name;
    }
    game().useTheme(static_cast<int>(Theme::Normal));
    engine::notify(msg::kThemeChange);
    EXPECT_NE(game().find<engine::Sprite>("dot2")->frame(), bead) << "other themes tint the dot";
}

TEST_F(Fills, ABadLevelIsLoggedAndCostsNothing) {
    ASSERT_TRUE(game().home());
    // Jump groups are numbered from 0, so 7^8 is the third group with the id 2, one more than the
    // highest id allowed.
    g_mapFillData[13] = {13, "3^3", "1^1^1^1^1^1^1^1^1", "0^1^2", "", "0^4|5^6|7^8"};
    // The capture starts before the level is opened, since the message is written during the
    // opening.
    const LogCapture log;
    game().level("FILL", 0, 0, 13);
    EXPECT_TRUE(log.contains("FillData level 13: the jump id 2 is over 1"));
    expectHintCostsNothing(game());
}

}  // namespace
