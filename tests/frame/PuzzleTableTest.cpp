/*
 * Checks the table that finds a puzzle row by game, mode and package. The first test walks the
 * process-wide table and builds the levels of each row inside the running game, so it needs the
 * fixture and sets global state on the way. The other tests call the row builders on small made-up
 * rows and need no game.
 */
#include "core/state/RuntimeParam.h"
#include "frame/FrameTest.h"
#include "frame/HelpLayer.h"

namespace {

using PuzzleRows = FrameTest;

TEST_F(PuzzleRows, EveryPackageOfTheGameHasItsLevelsSheetsAndHelp) {
    ASSERT_TRUE(game().home());
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(frame::puzzleTable().rows().empty());
    for (const auto& [place, row] : frame::puzzleTable().rows()) {
        SCOPED_TRACE(testing::PrintToString(place));
        const frame::LevelRef first{global().getGameIndexByName(row.game), row.mode, row.package, 0};
        auto* screen = game_ui::InGameLayer::open(first);
        ASSERT_NE(screen->puzzle(), nullptr);
        EXPECT_TRUE(game_ui::HelpLayer::create());
        EXPECT_FALSE(row.help.skeleton.empty() && !row.help.addExtras);
        for (const std::string& key :
             {row.help.firstLine, row.help.secondLine, row.help.paragraph, row.help.titleSuffix}) {
            // This holds both ways: a row that names a key must get text for it, and an empty key
            // must give empty text.
            EXPECT_EQ(key.empty(), game_ui::localized(key).empty()) << key;
        }
        for (const int index : row.skipLevels) EXPECT_LT(index, first.levelCount());
        for (int index = 0; index < first.levelCount(); ++index) {
            // create() takes no arguments, so the level has to be set first. Ids run on from
            // firstId: index 3 of a row that starts at 150 is level 153.
            RuntimeParam::getInstance()->setLevel(row.family, row.firstId + index);
            const auto created = row.create();
            EXPECT_TRUE(created) << "level " << index << ": " << created.error();
        }
    }
}

TEST(PuzzleTable, ASecondRowForAPackageIsAnErrorAndTheFirstStays) {
    LogCapture log;
    frame::PuzzleTable table;
    table.add(frame::extensionRow({.game = "FLOW"}, 2, 0));
    table.add(frame::extensionRow({.game = "FLOW"}, 7, 150));
    // Package 7 is another key than package 2, so nothing is logged until package 2 comes a second
    // time.
    EXPECT_TRUE(log.problems().empty());
    table.add(frame::extensionRow({.game = "FLOW"}, 2, 300));
    EXPECT_TRUE(log.contains("FLOW mode 1 package 2"));
    EXPECT_EQ(table.find("FLOW", 1, 2)->firstId, 0);
}

TEST(PuzzleTable, ExtensionPackagesOfOneTableFollowOnAndOnlyTheFirstTeaches) {
    constexpr int kPackages[] = {3, 1, 4};
    // The {9} of the template must turn up in no row: the first gets {0, 2} instead and the others
    // get nothing.
    const std::vector<frame::PuzzleRow> rows =
        frame::extensionRows({.game = "FLOW", .skipLevels = {9}}, kPackages, {0, 2});
    ASSERT_EQ(rows.size(), 3u);
    for (int order = 0; order < 3; ++order) {
        EXPECT_EQ(rows[order].mode, 1);
        EXPECT_EQ(rows[order].package, kPackages[order]);
        // Ids follow the place in the list and not the package number: package 3 starts at 0,
        // package 1 at 150 and package 4 at 300.
        EXPECT_EQ(rows[order].firstId, order * 150);
        const std::vector<int> skipped = order == 0 ? std::vector<int>{0, 2} : std::vector<int>{};
        EXPECT_EQ(rows[order].skipLevels, skipped) << order;
    }
}

TEST(PuzzleTable, ATableReadByNoExtensionPackageGivesTheClassicRows) {
    const std::vector<frame::PuzzleRow> rows = frame::tableRows({.game = "FLOW"}, {}, false);
    ASSERT_EQ(rows.size(), frame::classicRows({.game = "FLOW"}).size());
    EXPECT_EQ(rows.front().mode, 0);
    EXPECT_EQ(rows.front().skipLevels, std::vector<int>{0});
}

TEST(PuzzleTable, OnlyATeachingTableSkipsTheFirstLevelOfItsFirstExtensionPackage) {
    constexpr int kPackages[] = {2, 0};
    for (const bool teaches : {false, true}) {
        const std::vector<frame::PuzzleRow> rows = frame::tableRows({.game = "FLOW"}, kPackages, teaches);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].package, 2);
        EXPECT_EQ(rows[1].firstId, 150);
        EXPECT_EQ(rows[0].skipLevels, teaches ? std::vector<int>{0} : std::vector<int>{}) << teaches;
        EXPECT_TRUE(rows[1].skipLevels.empty());
    }
}

}  // namespace
