/*
 * Loads the shipped configuration tables in the constructor and checks them against allGames(), so
 * that an edit to one table that was not carried over to another fails with the key it concerns.
 * One test goes from the games to their packages and locks, the other from the lock rows to what
 * their dialogs need. The destructor purges the global data before the stored data.
 */
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/TempFolder.h"
#include "core/data/ConfigTables.h"
#include "core/progress/LockIds.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"

namespace game_ui {
namespace {

/// Whether the shipped tables of games, packages and locks agree with each other and with the code's list of games.
class PackageTables : public testing::Test {
protected:
    PackageTables() {
        EXPECT_TRUE(engine::files::openWritableFolder(m_folder.path()));
        LoadMapGameNameIndex();
        LoadMapPackageInfo();
        LoadMapUpdataNewConfig();
        LoadMapGameLockData();
    }
    ~PackageTables() override {
        UIGlobalData::purgeGlobalData();
        UserFileData::purgeInstance();
    }

private:
    TempFolder m_folder;
};

void checkPackage(const GameInfo& game, int mode, int package) {
    const std::string key = fmt::format("{}_{}_{}", game.name, mode, package);
    SCOPED_TRACE(key);
    const PackageInfo* info = findRow(g_mapPackageInfo, key);
    // ASSERT_TRUE returns from this function only, so a missing row ends the check of one package
    // and the caller's loop goes on to the next.
    ASSERT_TRUE(info) << "no row in PackageInfo.csv";
    // The puzzle table's rows count their packages' first levels on by these sizes.
    EXPECT_EQ(info->levelCount, mode == kClassicMode ? kLevelsPerClassicPackage : kLevelsPerExtensionPackage);
    EXPECT_NE(localized(info->nameKey), "");

    const GameLockData* lock = core::findLock(game.name, mode, package);
    if (mode == kClassicMode) {
        EXPECT_TRUE(package == 0 || !lock);
        // For a game with a lock on package 0, that package must not be a video trial and packages
        // 1 and up must be. For a game without one, no classic package may be.
        EXPECT_EQ(info->trial == PackageInfo::kVideoTrial, package > 0 && core::findLock(game.name, kClassicMode, 0))
            << "a video lets the player try a later classic package exactly when the game has a lock of its own in "
               "GameLockData.csv";
        return;
    }
    EXPECT_EQ(info->lock != 0, lock != nullptr) << "the lock in PackageInfo.csv and the row in GameLockData.csv";
    EXPECT_EQ(info->price, lock ? lock->needValue : 0);
    EXPECT_EQ(info->trial == PackageInfo::kVideoTrial, lock && lock->lockKind == GameLockData::kByCoins);
}

TEST_F(PackageTables, EveryPackageHasARowThatAgreesWithItsLock) {
    globalData();
    for (const GameInfo& game : allGames()) {
        EXPECT_EQ(core::gameNameOfLock(core::LockId{game.id}.combined()), game.name)
            << game.name << " needs its number " << game.id << " in GameNameIndex.csv";
        EXPECT_TRUE(findRow(g_mapUpdataNewConfig, game.name)) << game.name << " has no row in UpdataNewConfig.csv";
        for (const int mode : {kClassicMode, kExtensionMode}) {
            for (int package = 0; package < game.packagesIn(mode); ++package) checkPackage(game, mode, package);
        }
    }
}

TEST_F(PackageTables, EveryLockHasItsOwnKeyANameAndAWayToOpenIt) {
    globalData();
    ASSERT_FALSE(g_mapGameLockData.empty());
    std::set<std::string> keys;
    for (const auto& [id, lock] : g_mapGameLockData) {
        SCOPED_TRACE(id);
        // insert() reports false for a key already in the set; two locks sharing an unlockKey
        // would open together.
        EXPECT_TRUE(keys.insert(lock.unlockKey).second);
        EXPECT_NE(localized(lock.nameKey), "");
        // The dialog of a game sells only at coinPrice, and that of a package only at needValue.
        EXPECT_NE(lock.lockKind,
                  core::LockId::split(id).isWholeGame() ? GameLockData::kByCoins : GameLockData::kByLevelOrCoins);
        // Together with the check above, a package's lock cannot have a positive coinPrice: that
        // needs kByLevelOrCoins, which is barred for it.
        EXPECT_EQ(lock.coinPrice > 0, lock.lockKind == GameLockData::kByLevelOrCoins);
    }
}

}  // namespace
}  // namespace game_ui
