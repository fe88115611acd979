/*
 * Feeds small enciphered CSV files through the table loaders and pins down what becomes of odd
 * rows, broken files, late reads and reloads. Each file is written into a temporary asset folder
 * with put(), a loader is called and the global maps are inspected. Level tables are filled in two
 * steps: preloadMapData() notes the paths, and the first findLevel() reads the file unless
 * runRefreshGameLevl() has filled the table before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/cipher/DataCipher.h"
#include "core/data/ConfigTables.h"
#include "core/data/LevelTables.h"
#include "engine/files/Files.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

constexpr std::string_view kBlocksFile = "data/BlocksData.csv";
constexpr std::string_view kExtensionFile = "data/BlockEXData.csv";

std::string tableOf(const std::string& rows) {
    return core::encipher("9,a header,that looks,like a row\r\n8,and,another,one\r\n" + rows);
}

class Tables : public testing::Test {
protected:
    Tables() {
        engine::files::setAssetFolder(m_assets.path());
        EXPECT_TRUE(file::makeFolder(m_assets / "data"));
    }

    void put(std::string_view name, std::string_view bytes) { ASSERT_TRUE(file::write(m_assets / name, bytes)); }

private:
    TempFolder m_assets;
};

TEST_F(Tables, ReadsTrimmedCellsOfCompleteRowsAndKeepsTheFirstOfAKey) {
    // The first row gives seven columns: blanks around cells go, "17 steps" reads as 17 and the
    // eighth cell is dropped. The second row 7 loses to the first, "none" reads as 0, and row 5 is
    // left out because no line end follows it.
    put("data/SokobanData.csv", tableOf(" 7\t, 3^4 ,cells,boxes,,17 steps,uDlr,surplus\r\n"
                                        "7,later,,,,0,\r\n"
                                        "-3,,,,,none,\r\n"
                                        "5,has,no,line,end,0,u"));
    LoadMapSokobanData();

    ASSERT_THAT(g_mapSokobanData, ElementsAre(Key(-3), Key(7)));
    EXPECT_EQ(g_mapSokobanData[7].columns(), std::make_tuple(7, "3^4", "cells", "boxes", "", 17, "uDlr"));
    EXPECT_EQ(g_mapSokobanData[-3].hero, 0);
}

TEST_F(Tables, SkipsBadRowsAndNamesTheirLines) {
    put("data/FlowData.csv", tableOf("0,5,a,b\r\n1,5,a\r\n\r\n3,2147483648,a,b\r\n4,2147483647,a,b\r\n"));
    const LogCapture log;
    LoadMapFlowData();

    EXPECT_THAT(g_mapFlowData, ElementsAre(Key(0), Key(4)));
    EXPECT_THAT(log.problems(),
                ElementsAre(HasSubstr("FlowData.csv:4"), HasSubstr("FlowData.csv:5"), HasSubstr("FlowData.csv:6")));
}

TEST_F(Tables, ABadFileLeavesTheTableEmptyAndIsNamed) {
    // Long enough for chance to put line ends and commas into what a wrong key makes of it.
    std::string rows;
    for (int id = 0; id < 40000; ++id) rows += std::to_string(id) + ",5^5,cells,tray\r\n";
    const std::string good = tableOf(rows);
    put("data/empty.csv", "");
    put("data/cut.csv", good.substr(0, 1000));
    put("data/otherKey.csv", good);
    put("data/otherKeyShort.csv", good.substr(0, 96));
    // From here on the files written above are read with another key than they were enciphered
    // with.
    core::overrideSetting(core::kDataKey.name, "sixteen letters!");

    for (const char* name :
         {"data/missing.csv", "data/empty.csv", "data/cut.csv", "data/otherKey.csv", "data/otherKeyShort.csv"}) {
        SCOPED_TRACE(name);
        // A row from before must vanish too: a failed load empties the table rather than keeping
        // old levels.
        g_mapBlocksData[1] = {};
        const LogCapture log;
        LoadMapBlocksData(name);
        EXPECT_TRUE(g_mapBlocksData.empty());
        EXPECT_TRUE(log.contains(name));
    }
}

TEST_F(Tables, SwitchesBetweenClassicAndExtensionLevels) {
    put(kBlocksFile, tableOf("0,classic,,\r\n1,classic,,\r\n"));
    put(kExtensionFile, tableOf("0,extension,,\r\n"));
    MapDataPaths paths;
    preloadMapData(paths);
    EXPECT_EQ(paths.size(), 14u);
    EXPECT_EQ(paths[MapDataName::BlocksData], kBlocksFile);
    // Held across the reload below to show that a level in play keeps its contents when the table
    // is refilled.
    const Result<BlocksData> inPlay = findLevel(g_mapBlocksData, 0);

    runRefreshGameLevl(paths, MapDataName::BlocksData, kExtensionFile);
    EXPECT_EQ(paths[MapDataName::BlocksData], kExtensionFile);
    EXPECT_EQ(findLevel(g_mapBlocksData, 0)->size, "extension");
    EXPECT_FALSE(findLevel(g_mapBlocksData, 1));
    EXPECT_EQ(inPlay->size, "classic");

    runRefreshGameLevl(paths, MapDataName::BlocksData, kBlocksFile);
    EXPECT_EQ(findLevel(g_mapBlocksData, 0)->size, "classic");
}

// The levels of a puzzle that is not played are never read: a table takes its file as it is when first used.
TEST_F(Tables, ALevelTableIsReadWhenFirstUsedAndAReloadWinsOverTheWait) {
    put(kBlocksFile, tableOf("0,early,,\r\n"));
    MapDataPaths paths;
    preloadMapData(paths);
    // Replaced after preloadMapData() and before the first lookup, so "late" proves that the
    // preload had not read the file.
    put(kBlocksFile, tableOf("0,late,,\r\n1,late,,\r\n"));
    EXPECT_EQ(findLevel(g_mapBlocksData, 0)->size, "late");
    EXPECT_EQ(g_mapBlocksData.size(), 2u);

    // A table filled from another file before its first use keeps that file's levels.
    preloadMapData(paths);
    put(kExtensionFile, tableOf("0,extension,,\r\n"));
    runRefreshGameLevl(paths, MapDataName::BlocksData, kExtensionFile);
    put(kBlocksFile, tableOf("0,classic,,\r\n"));
    EXPECT_EQ(findLevel(g_mapBlocksData, 0)->size, "extension");
}

TEST_F(Tables, AFailedReloadIsRecordedButAnUnknownOrFixedTableIsNot) {
    const LogCapture log;
    MapDataPaths paths;
    // The first three calls name a table that cannot be switched or no table at all, and leave
    // paths untouched. The fourth is entered although its file is missing.
    runRefreshGameLevl(paths, MapDataName::FlowData_3d, kExtensionFile);
    runRefreshGameLevl(paths, static_cast<MapDataName>(1000), kExtensionFile);
    runRefreshGameLevl(paths, static_cast<MapDataName>(-1), kExtensionFile);
    runRefreshGameLevl(paths, MapDataName::SplatData, "data/missing.csv");
    EXPECT_EQ(paths, (MapDataPaths{{MapDataName::SplatData, "data/missing.csv"}}));
}

TEST_F(Tables, WrappedLevelNumbersSurviveAnEmptyTable) {
    EXPECT_THAT(findWrappedLevel(g_mapSudokuData, 4).error(), HasSubstr("no such level"));
    for (int id = 0; id < 3; ++id) g_mapSudokuData[id].id = id;
    // With three rows, 4 wraps to 4 % 3 = 1; a negative number is refused rather than wrapped.
    EXPECT_EQ(findWrappedLevel(g_mapSudokuData, 4)->id, 1);
    EXPECT_FALSE(findWrappedLevel(g_mapSudokuData, -1));
}

TEST_F(Tables, OnlyTheSecondTestGroupGetsTheOtherMissions) {
    put("data/Mission.csv", tableOf("1,0,a,b,0,1,10,0,0,1,NULL,0\r\n"));
    put("data/Mission_2.csv", tableOf("1,0,a,b,0,1,20,0,0,1,NULL,0\r\n"));
    // Group 3 follows group 2, so its 10 also shows that the load replaced the row with 20.
    for (const auto& [group, reward] : {std::pair{0, 10}, {2, 20}, {3, 10}}) {
        LoadMapMission(group);
        EXPECT_EQ(g_mapMission.at(1).reward, reward);
    }
}

}  // namespace
