/*
 * Checks the lock rules against four hand-made locks in the global table, without the game's
 * screens. Queries take a game index, a mode and a package, which are combined into a lock id and
 * looked up; opening, buying and trials change the store that later queries read. Loading the lock
 * table and the plain price functions are covered at the end.
 */
#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/cipher/DataCipher.h"
#include "core/data/ConfigTables.h"
#include "core/progress/GameList.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"
#include "game_ui/progression/rules/LockRules.h"
#include "game_ui/progression/rules/Playable.h"

namespace game_ui {
namespace {

using core::store;

class Locks : public CoreTest {
protected:
    Locks() {
        // Ids are number times 10000 plus mode times 100 plus package: 10102 is FLOW (1), mode 1,
        // package 2. The members below are built before this body runs, so m_rules has to look
        // rows up when asked, not when constructed.
        g_mapGameNameIndex = {{"FLOW", {"FLOW", 1}}, {"SHIKAKU", {"SHIKAKU", 8}}};
        for (const GameLockData& lock : {GameLockData{10002, "classic", GameLockData::kByLevel, 9},
                                         GameLockData{10102, "coins", GameLockData::kByCoins, 3},
                                         GameLockData{10103, "level", GameLockData::kByLevel, 5},
                                         GameLockData{80000, "game", GameLockData::kByLevelOrCoins, 4, 350}}) {
            g_mapGameLockData[lock.lockId] = lock;
        }
    }
    ~Locks() override { setPlayableTest({}); }

    core::GameList m_games;
    LockRules m_rules{store(), m_games};
    const int m_flow = m_games.getGameIndexByName("FLOW");
    const int m_shikaku = m_games.getGameIndexByName("SHIKAKU");
};

TEST_F(Locks, WhatHasNoRecordIsNeitherLockedNorUnlocked) {
    // FLOW has no row 10000, ROPE is not among the names set up above, and -1 and kGameCount lie
    // just outside the index range.
    for (const int game : {m_flow, m_games.getGameIndexByName("ROPE"), -1, kGameCount}) {
        EXPECT_EQ(m_rules.CombineID(game, 0, 0), LockRules::kNoLock);
        EXPECT_FALSE(m_rules.isGameLocked(game, 0, 0));
        EXPECT_FALSE(m_rules.isGameCoinUnlocked(game, 0, 0));
    }
    EXPECT_EQ(m_rules.CombineID(m_shikaku, 0, 0), 80000);
    EXPECT_TRUE(m_rules.isGameLocked(m_shikaku, 0, 0));
}

TEST_F(Locks, OnlyAPackageThatCoinsOpenNeedsACoinUnlock) {
    EXPECT_TRUE(m_rules.isGameNeedCoinUnlock_Package(m_flow, 1, 2));
    EXPECT_FALSE(m_rules.isGameNeedCoinUnlock_Package(m_flow, 1, 3));
    EXPECT_FALSE(m_rules.isGameNeedCoinUnlock_Package(m_shikaku, 0, 0));
}

TEST_F(Locks, BuyingTakesThePriceOrChangesNothing) {
    const GameLockData& lock = *m_rules.find(m_shikaku, 0, 0);
    store().set(key::kCoins, 349);
    EXPECT_FALSE(m_rules.buy(lock, 350));
    EXPECT_EQ(store().get(key::kCoins), 349);
    EXPECT_FALSE(m_rules.isOpen(lock));

    // The price is the argument, not the lock's own 350, so 349 coins now pay exactly and leave 0.
    EXPECT_TRUE(m_rules.buy(lock, 349));
    EXPECT_EQ(store().get(key::kCoins), 0);
    EXPECT_TRUE(m_rules.isGameCoinUnlocked(m_shikaku, 0, 0));
}

TEST_F(Locks, OpeningAllExtensionsLeavesGamesAndClassicPackagesShut) {
    m_rules.openExtensionPackages();
    EXPECT_EQ(m_rules.getUnlockedExtPackage(), 2);
    EXPECT_EQ(m_rules.getUnlockedGame(), 0);
    m_rules.unLockAllGame();
    EXPECT_EQ(m_rules.getUnlockedGame(), 1);
    EXPECT_TRUE(m_rules.isGameLocked(m_flow, 0, 2));
}

TEST_F(Locks, ALevelOpensItsLocksLowestIdFirstAndNeverACoinLock) {
    // The coin lock carries a 3 as well, but not as a player level, so level 3 reaches nothing.
    EXPECT_EQ(m_rules.reachedBy(3), nullptr);
    std::vector<int> opened;
    // Ends because open() takes the lock out of the next answer. The order is by id: 10103 asks
    // for level 5 and still comes before 80000, which asks for 4, while 10002 waits for level 9.
    while (const GameLockData* lock = m_rules.reachedBy(5)) {
        opened.push_back(lock->lockId);
        m_rules.open(*lock);
    }
    EXPECT_THAT(opened, testing::ElementsAre(10103, 80000));
}

TEST_F(Locks, TheLockOfAGameWithoutAPuzzleWaits) {
    setPlayableTest([](std::string_view game, int, int) { return game == "FLOW"; });
    // Level 4 would open 80000, so the null comes from the playable test alone.
    EXPECT_EQ(m_rules.reachedBy(4), nullptr);
}

TEST_F(Locks, TrialsAreBitsOfTenHexDigits) {
    // Ten hex digits hold 40 bits. Mode 1 starts at bit 20: package 3 sets bit 23 (0x800000) and
    // package 19 sets bit 39, the top one. Short text is padded on writing, and characters that
    // are not hex digits count as zero, so "zz8" with bit 0 added ends in 9.
    const struct {
        std::string before;
        int mode, package;
        std::string after;
    } cases[] = {{"", 1, 3, "0000800000"},
                 {"", 0, 0, "0000000001"},
                 {"0000000001", 0, 1, "0000000005"},
                 {"8", 1, 19, "8000000008"},
                 {"zz8", 0, 0, "0000000009"}};
    for (const auto& [before, mode, package, after] : cases) {
        store().SetStringForKey("FLOW_try", before);
        EXPECT_FALSE(m_rules.isGameVideoTryWatched(m_flow, mode, package));
        m_rules.setGameVideoTryWatched(m_flow, mode, package);
        EXPECT_EQ(store().GetStringForKey("FLOW_try"), after);
        EXPECT_TRUE(m_rules.isGameVideoTryWatched(m_flow, mode, package));
    }
}

TEST_F(Locks, ATrialWithoutABitReadsFalseAndStoresNothing) {
    // Package 20 of mode 1 would need bit 40, and package -1 would land on bit 19, below the bits
    // of that mode. Comparing the whole store shows that not even an empty entry was written.
    const std::string before = store().Seriasize();
    for (const auto& [game, mode, package] :
         {std::tuple{m_flow, 1, 20}, {m_flow, 0, 39}, {m_flow, 1, -1}, {kGameCount, 0, 0}}) {
        m_rules.setGameVideoTryWatched(game, mode, package);
        EXPECT_FALSE(m_rules.isGameVideoTryWatched(game, mode, package));
    }
    EXPECT_EQ(store().Seriasize(), before);
}

TEST_F(Locks, ARowWithoutAKeyOrWithANegativePriceIsSkipped) {
    ASSERT_TRUE(file::makeFolder(m_assets / "data"));
    // After two heading lines, row 1 lacks its key, rows 2 and 3 hold a negative number and row 4
    // is sound. Loading also replaces the fixture's own locks.
    writeAsset("data/GameLockData.csv", core::encipher("a\r\nb\r\n1,,1,5,0,n,e\r\n2,k,1,-5,0,n,e\r\n3,k,3,5,-1,n,e\r\n"
                                                       "4,k,3,5,0,n,e\r\n"));
    LoadMapGameLockData();
    EXPECT_THAT(g_mapGameLockData, testing::ElementsAre(testing::Key(4)));
    EXPECT_EQ(m_log.problems().size(), 3u);
}

TEST(UnlockPrice, FallsWithTheLevelInTheCheaperGroupButNeverBelowZero) {
    const GameLockData lock{.coinPrice = 1000};
    EXPECT_EQ(earlyUnlockPrice(lock, false, 3), 1000);
    EXPECT_EQ(earlyUnlockPrice(lock, true, 3), 700);
    // Level 3 takes 300 off; at that rate this level would take off more than a 32-bit int holds,
    // and the price must still end at 0 instead of wrapping.
    EXPECT_EQ(earlyUnlockPrice(lock, true, 2000000000), 0);
}

TEST(UnlockPrice, APercentOutOfRangeIsNoDiscount) {
    // 30 percent off 350 leaves 245. 100 is still in range and makes the price 0, whereas 101 and
    // -30 would give a negative or a higher price and so change nothing.
    for (const auto& [percent, price] : {std::pair{30, 245}, {0, 350}, {100, 0}, {101, 350}, {-30, 350}}) {
        EXPECT_EQ(discountedUnlockPrice({.coinPrice = 350}, percent), price) << percent;
    }
}

}  // namespace
}  // namespace game_ui
