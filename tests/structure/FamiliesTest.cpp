/*
 * Checks that each family in the build's list has its rows, levels, fuzz reader, gallery screen
 * and icon, so that a new family cannot be left half registered. ZN_FAMILIES gives the list, and
 * each TEST_P runs once per entry with the folder and game name as its parameter. Tests that read
 * the frame tables or the loaded g_map tables call game() first. The closing plain test looks the
 * other way, from the games to the families.
 */
#include <algorithm>
#include <map>
#include <ostream>

#include <gmock/gmock.h>

#include "FamilyList.h"
#include "core/data/ConfigTables.h"
#include "core/data/LevelTables.h"
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "engine/animation/Skeleton.h"
#include "frame/FamilyRow.h"
#include "frame/PuzzleTable.h"
#include "fuzz/readers/Readers.h"
#include "levels/shared/Families.h"
#include "support/game/GameTest.h"

namespace {

struct Listed {
    std::string folder;
    std::string game;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Listed. Failures then name the folder and game instead of dumping bytes.
void PrintTo(const Listed& listed, std::ostream* out) {
    *out << "games/" << listed.folder << " (" << listed.game << ")";
}

std::vector<Listed> listedFamilies() {
    return {
#define ZN_LISTED(folder, game) {#folder, game},
        ZN_FAMILIES(ZN_LISTED)
#undef ZN_LISTED
    };
}

/// Each family of the build's list, checked for every piece that the game and the tools expect of it.
class Family : public GameTest, public testing::WithParamInterface<Listed> {
protected:
    const std::string& folder() const { return GetParam().folder; }
    const std::string& logicName() const { return GetParam().game; }
};

TEST_P(Family, HasAGameInfoRow) {
    EXPECT_NE(findGameInfo(logicName()), nullptr)
        << "games/" << folder() << " plays " << logicName() << ", which has no row in core/progress/GameInfo.cpp";
}

TEST_P(Family, HasAFamilyRowUnderItsGame) {
    game();
    const frame::FamilyRow* row = frame::familyTable().find(logicName());
    ASSERT_NE(row, nullptr) << "games/" << folder() << " gives no family row for " << logicName();
    EXPECT_EQ(row->folder, folder());
}

TEST_P(Family, HasALevelsFamily) {
    const std::vector<levels::Family> families = levels::allFamilies();
    EXPECT_TRUE(std::ranges::any_of(families, [&](const levels::Family& family) { return family.game == logicName(); }))
        << logicName() << " has no levels::Family " << folder() << "Family() in tools/levels/" << folder();
}

TEST_P(Family, HasAFuzzReader) {
    // The underscore belongs to the match: a reader "abc_x" must not count for a folder "ab".
    const auto ours = [&](const fuzz::Reader& reader) { return reader.name.starts_with(folder() + "_"); };
    EXPECT_TRUE(std::ranges::any_of(fuzz::allReaders(), ours))
        << logicName() << " has no reader named " << folder() << "_... in tests/fuzz/readers/" << folder();
}

TEST_P(Family, HasAGalleryScreen) {
    const auto ours = [&](const drive::Screen& screen) { return screen.name.starts_with(folder() + "-"); };
    EXPECT_TRUE(std::ranges::any_of(drive::allScreens(), ours))
        << logicName() << " has no gallery screen named " << folder() << "-... in tools/drive/driver/screens";
}

TEST_P(Family, HasARowForEachOfItsPackagesAndNoOther) {
    game();
    const GameInfo* info = findGameInfo(logicName());
    // Stops the test here, since info is dereferenced below.
    ASSERT_NE(info, nullptr);
    // First direction: each package that GameInfo counts needs both a PuzzleRow and a PackageInfo
    // row, whose key joins game, mode and package, as in "name_0_1".
    for (int mode = 0; mode < info->modes(); ++mode) {
        for (int package = 0; package < info->packagesIn(mode); ++package) {
            EXPECT_NE(frame::puzzleTable().find(logicName(), mode, package), nullptr)
                << logicName() << " mode " << mode << " package " << package << " has no PuzzleRow";
            const std::string key = fmt::format("{}_{}_{}", logicName(), mode, package);
            EXPECT_NE(findRow(g_mapPackageInfo, key), nullptr) << key << " has no row in PackageInfo.csv";
        }
    }
    // Second direction: packages count from 0, so with three in a mode a row for package 3 is one
    // too many.
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        if (row.game != logicName()) continue;
        EXPECT_LT(row.package, info->packagesIn(row.mode))
            << logicName() << " has a PuzzleRow for mode " << row.mode << " package " << row.package
            << ", which GameInfo does not count";
    }
}

TEST_P(Family, HasTheRowsOfAGameInEveryTableOfGames) {
    game();
    EXPECT_NE(findRow(g_mapGameNameIndex, logicName()), nullptr)
        << logicName() << " has no row in GameNameIndex.csv, which gives each game its number";
    EXPECT_NE(findRow(g_mapUpdataNewConfig, logicName()), nullptr)
        << logicName() << " has no row in UpdataNewConfig.csv, which says whether its tile shows \"new\"";
    EXPECT_TRUE(engine::Skeleton::create("animation/game.skel")->setSkin(logicName()))
        << logicName() << " has no home-screen icon: a skin and an icon-" << logicName()
        << " in assets/animations/game.yaml";
}

/// The number of levels that the game loads from one file into one table.
std::size_t levelsIn(MapDataName table, const std::string& file) {
    switch (table) {
#define ZN_COUNT_LEVELS(name, defaultFile, use) \
    case MapDataName::name: LoadMap##name(file); return g_map##name.size();
        ZN_LEVEL_TABLES(ZN_COUNT_LEVELS)
#undef ZN_COUNT_LEVELS
    }
    return 0;
}

TEST_P(Family, GivesEachPackageAsManyLevelsAsPackageInfoSaysAndSharesNone) {
    game();
    // The end is one past the last level: first 0 with 100 levels gives end 100, and the next
    // package may start at 100.
    struct Range {
        int first = 0;
        int end = 0;
        std::string package;
    };
    // Sorts the ranges in place by first level, after which comparing neighbours is enough: if
    // each ends before the next starts, no two overlap. The file check below relies on this order.
    const auto expectApart = [](std::vector<Range>& ranges, const std::string& table) {
        std::ranges::sort(ranges, {}, &Range::first);
        for (std::size_t i = 1; i < ranges.size(); ++i) {
            EXPECT_LE(ranges[i - 1].end, ranges[i].first)
                << ranges[i - 1].package << " reads levels " << ranges[i - 1].first << " to " << ranges[i - 1].end - 1
                << " of " << table << ", and " << ranges[i].package << " starts at " << ranges[i].first;
        }
    };
    // The table is part of the key, so ranges are compared only when both table and file agree.
    std::map<std::pair<MapDataName, std::string>, std::vector<Range>> byFile;
    // A row that names no file plays the one table that its screen reads.
    std::map<decltype(frame::PuzzleRow::create), std::vector<Range>> byScreen;
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        if (row.game != logicName()) continue;
        const std::string package = fmt::format("{}_{}_{}", row.game, row.mode, row.package);
        const PackageInfo* info = findRow(g_mapPackageInfo, package);
        ASSERT_NE(info, nullptr) << package << " has no row in PackageInfo.csv";
        const Range range{row.firstId, row.firstId + info->levelCount, package};
        if (row.levels) {
            byFile[{row.levels->table, row.levels->file}].push_back(range);
        } else {
            byScreen[row.create].push_back(range);
        }
    }
    for (auto& [source, ranges] : byFile) {
        const std::string& file = source.second;
        expectApart(ranges, file);
        // After the sort the last range reaches furthest, provided none overlap. Level ids count
        // from 0, so an end equal to the file's number of levels still fits. A list exists only
        // once a range was pushed into it, so back() has an element.
        EXPECT_LE(ranges.back().end, static_cast<int>(levelsIn(source.first, file)))
            << ranges.back().package << " reads levels " << ranges.back().first << " to " << ranges.back().end - 1
            << " of " << file << ", which holds " << levelsIn(source.first, file);
    }
    // These rows name no file to count, so only overlaps are checked.
    for (auto& [screen, ranges] : byScreen) expectApart(ranges, "its screen's table");
}

// The folder becomes part of the test name, so folders must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryListed, Family, testing::ValuesIn(listedFamilies()),
                         [](const auto& test) { return test.param.folder; });

TEST(Families, PlayEveryGameOnTheHomeScreen) {
    const std::vector<Listed> listed = listedFamilies();
    int levels = 0;
    for (const GameInfo& info : allGames()) {
        // Reverse of HasAGameInfoRow: a game without a family would not show up in the tests
        // above, which start from the families.
        EXPECT_TRUE(std::ranges::any_of(listed, [&](const Listed& family) { return family.game == info.name; }))
            << info.name << " has a GameInfo row but no family plays it, so its tile says it is to come";
        levels += info.levels();
    }
    EXPECT_EQ(levels, 13'600) << "the collection's figure of levels, which a new game or package changes";
}

}  // namespace
