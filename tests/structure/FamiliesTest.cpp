#include <algorithm>

#include <gmock/gmock.h>

#include "FamilyList.h"
#include "core/data/ConfigTables.h"
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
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
    ASSERT_NE(info, nullptr);
    for (int mode = 0; mode < info->modes(); ++mode) {
        for (int package = 0; package < info->packagesIn(mode); ++package) {
            EXPECT_NE(frame::puzzleTable().find(logicName(), mode, package), nullptr)
                << logicName() << " mode " << mode << " package " << package << " has no PuzzleRow";
            const std::string key = fmt::format("{}_{}_{}", logicName(), mode, package);
            EXPECT_NE(findRow(g_mapPackageInfo, key), nullptr) << key << " has no row in PackageInfo.csv";
        }
    }
    for (const auto& [key, row] : frame::puzzleTable().rows()) {
        if (row.game != logicName()) continue;
        EXPECT_LT(row.package, info->packagesIn(row.mode))
            << logicName() << " has a PuzzleRow for mode " << row.mode << " package " << row.package
            << ", which GameInfo does not count";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryListed, Family, testing::ValuesIn(listedFamilies()),
                         [](const auto& test) { return test.param.folder; });

TEST(Families, PlayEveryGameOnTheHomeScreen) {
    const std::vector<Listed> listed = listedFamilies();
    int levels = 0;
    for (const GameInfo& info : allGames()) {
        EXPECT_TRUE(std::ranges::any_of(listed, [&](const Listed& family) { return family.game == info.name; }))
            << info.name << " has a GameInfo row but no family plays it, so its tile says it is to come";
        levels += info.levels();
    }
    EXPECT_EQ(levels, 13'600);
}

}  // namespace
