/*
 * Pins down the player's progress as the user store keeps it: passed levels, medals, experience,
 * timed offers, day counts, marks for new content, migration and start popups. The fixture fills
 * the name, package and lock tables by hand; a test then sets stored keys, calls a core class and
 * reads back its fields or the stored text. Times are offsets from kNow, passed in or set through
 * the clock and the services. Several cases plant stored values that are out of range or
 * malformed.
 */
#include <climits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/data/ConfigTables.h"
#include "core/progress/CountDowns.h"
#include "core/progress/DayCounters.h"
#include "core/progress/GameInfo.h"
#include "core/progress/LevelProgress.h"
#include "core/progress/Migration.h"
#include "core/progress/NewContent.h"
#include "core/progress/PlayerLevel.h"
#include "core/progress/StartPopup.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"

namespace game_ui {
namespace {

using core::store;
using testing::ElementsAre;

constexpr int kFlow = 0;
constexpr int kBlocks = 1;
constexpr int kLove = 9;

class Progress : public CoreTest {
protected:
    Progress() {
        for (const GameInfo& game : allGames()) {
            g_mapGameNameIndex[std::string(game.name)].gameId = game.id;
            for (const GameMode mode : {kClassicMode, kExtensionMode}) {
                for (int package = 0; package < game.packagesIn(mode); ++package) {
                    const std::string key = fmt::format("{}_{}_{}", game.name, int{mode}, package);
                    g_mapPackageInfo[key].levelCount = mode == kClassicMode ? 50 : 150;
                }
            }
        }
        // An id is the game's number times 10000, plus the mode times 100, plus the package: 10103
        // is package 3 of mode 1 in game 1. The other games have no lock here.
        for (const int id : {10103, 10104, 20000, 70000, 90000}) {
            g_mapGameLockData[id].unlockKey = fmt::format("lock_{}", id);
        }
    }

    core::LevelProgress m_levels;
};

TEST_F(Progress, PassedLevelsAreStoredAsHexadecimalBits) {
    EXPECT_EQ(m_levels.getLastGamePassedLevelIndex(kFlow, 0, 0), -1);
    for (const int level : {0, 4, 1, 4}) m_levels.setGamePassLevelNew(kFlow, 0, 0, level);
    m_levels.setGamePassLevelNew(kFlow, 0, 5, 49);
    m_levels.setGamePassLevelNew(kBlocks, 1, 7, 149);

    // Bit n stands for level n, the lowest at the right end. Levels 0, 1 and 4 give 1 + 2 + 16 =
    // 0x13, and 50 levels take 13 digits. Level 149 is bit 1 of the 38th digit from the right (149
    // = 37 * 4 + 1), hence a 2 before 37 zeros.
    EXPECT_EQ(store().GetStringForKey("id_plv1_FLOW_0_0"), "0000000000013");
    EXPECT_EQ(store().GetStringForKey("id_plv1_BLOCKS_1_7"), "2" + std::string(37, '0'));
    EXPECT_TRUE(m_levels.isGamePassedLevel(kFlow, 0, 0, 1));
    EXPECT_FALSE(m_levels.isGamePassedLevel(kFlow, 0, 0, 2));
    EXPECT_EQ(m_levels.getLastGamePassedLevelIndex(kFlow, 0, 0), 4);
    EXPECT_EQ(m_levels.getGamePasslevel_model(kBlocks, 1), 1);
    EXPECT_EQ(m_levels.getAllPassPackageLevel(0), 4);
    EXPECT_EQ(m_levels.getAllPassLevel(), 5);
    EXPECT_EQ(m_levels.getLevelCount(), 13600);
}

TEST_F(Progress, EditedBitsNeverCountBeyondThePackage) {
    // A capital F adds nothing, so "F3" counts the two bits of the 3. Sixty f would be 240 bits
    // and stop at the package's 50. Of the 14 digits in the last text only the first 13 are read,
    // which drops the 7 and leaves a single bit.
    const std::pair<std::string, int> cases[] = {
        {"1", 1}, {"F3", 2}, {std::string(60, 'f'), 50}, {"00000000000017", 1}};
    for (const auto& [text, count] : cases) {
        store().SetStringForKey("id_plv1_FLOW_0_0", text);
        EXPECT_EQ(m_levels.getGamePassLevelNew(kFlow, 0, 0), count) << text;
    }
}

TEST_F(Progress, SumsCountOnlyTheEntriesThatNameAPackage) {
    // Each entry holds 3, two passed levels, and three entries count: FLOW_0_1, FLOW_1_8 and
    // BLOCKS_1_0. The rest spell a number in another way, carry no number or extra characters,
    // name package 7 where the classic ones end at 6, or belong to no game. Counting "01" beside
    // "1" would sum one package twice.
    for (const char* key :
         {"id_plv1_FLOW_0_1", "id_plv1_FLOW_0_01", "id_plv1_FLOW_0_-0", "id_plv1_FLOW_0_+2", "id_plv1_FLOW_0_7",
          "id_plv1_FLOW_0_2x", "id_plv1_FLOW_0_", "id_plv1_FLOW_00_3", "id_plv1_FLOW_0_99999999999", "id_plv1_FLOW_1_8",
          "id_plv1_FLOWER_0_1", "id_plv1_BLOCKS_1_0"}) {
        store().SetStringForKey(key, "3");
    }
    store().SetStringForKey("id_plv1_FLOW_0_6", "");
    EXPECT_EQ(m_levels.getGamePasslevel_model(kFlow, kClassicMode), 2);
    EXPECT_EQ(m_levels.getGamePasslevel_model(kFlow, kExtensionMode), 2);
    EXPECT_EQ(m_levels.getOneGamePassLevel(kFlow), 4);
    EXPECT_EQ(m_levels.getAllPassLevel(), 6);
    EXPECT_EQ(m_levels.getPassLevelSums(kFlow).all, 6);
    EXPECT_EQ(m_levels.getPassLevelSums(kFlow).inGame, 4);
    EXPECT_EQ(m_levels.getPassLevelSums(kBlocks).inGame, 2);
    EXPECT_EQ(m_levels.getPassLevelSums(-1).inGame, 0);

    // Packages 1 and 6 count. 01 is another spelling of 1, package 7 does not exist, and the
    // values 0 and x below are no medal.
    for (const char* key : {"id_md_FLOW_0_1", "id_md_FLOW_0_01", "id_md_FLOW_0_7", "id_md_FLOW_0_6"}) {
        store().SetStringForKey(key, "1");
    }
    store().SetStringForKey("id_md_FLOW_0_2", "0");
    store().SetStringForKey("id_md_FLOW_0_3", "x");
    EXPECT_EQ(m_levels.getOneModelMedal(kFlow, kClassicMode), 2);
    EXPECT_EQ(m_levels.getAllPassPackage(), 2);
}

TEST_F(Progress, NothingIsStoredForAnIndexOutOfRange) {
    const int places[][3] = {{-1, 0, 0}, {kGameCount, 0, 0}, {kFlow, 2, 0}, {kFlow, 0, 7}, {kFlow, 0, -1}};
    for (const auto& [game, mode, package] : places) {
        m_levels.setGamePassLevelNew(game, mode, package, 0);
        m_levels.saveMedal(game, mode, package);
        EXPECT_FALSE(m_levels.isGamePassedLevel(game, mode, package, 0));
    }
    for (const int level : {-1, 50, 500}) {
        m_levels.setGamePassLevelNew(kFlow, 0, 0, level);
        EXPECT_FALSE(m_levels.isGamePassedLevel(kFlow, 0, 0, level));
    }
    core::NewContent::setUpdateNew("CHESS", true);
    // Comparing the whole store catches a write under any key, malformed ones such as package -1
    // included.
    EXPECT_EQ(store().Seriasize(), "zzzz#zzzz\r\n");
}

TEST_F(Progress, ADeepLinkUnlocksAndFrontsItsGameWhileProgressFollowsTheName) {
    // Stored while FLOW is at position 0. Once LOVE has moved to the front the same medal is read
    // at position 1, since the stored key holds the name.
    m_levels.saveMedal(kFlow, 1, 8);
    // kGameCount lies past the last position and is ignored, so a single event follows, numbered
    // one above kLove's position 9.
    for (const int game : {kGameCount, kLove}) {
        store().set(key::kDeepLinkGame, game);
        m_levels.DeepLinkSortGame();
    }
    EXPECT_EQ(m_levels.gameName(0), "LOVE");
    EXPECT_EQ(m_levels.gameTitle(0), "COLOURS");
    EXPECT_TRUE(store().GetBoolForKey("lock_90000"));
    EXPECT_THAT(m_services.events, ElementsAre("deep link 10"));
    EXPECT_EQ(m_levels.getOneModelMedal(1, 1), 1);
    EXPECT_EQ(m_levels.getAllPassPackage(), 1);

    int game = -1, mode = -1, package = -1;
    EXPECT_TRUE(m_levels.getNotificationPackInfo("BLOCKS,1,3", game, mode, package));
    for (const char* notice : {"FLOW", "FLOW,0", "CHESS,0,0", ""}) {
        EXPECT_FALSE(m_levels.getNotificationPackInfo(notice, game, mode, package));
    }
    // BLOCKS went from position 1 to 2 when LOVE moved in front. The failed calls before this line
    // left the three results alone.
    EXPECT_EQ(std::tuple(game, mode, package), std::tuple(2, 1, 3));
}

TEST_F(Progress, OneSolveMayPayForSeveralLevels) {
    const std::pair<int, int> needs[] = {{1, 2}, {9, 18}, {10, 20}, {11, 23}, {21, 54}, {100, 650}};
    for (const auto& [level, need] : needs) EXPECT_EQ(core::PlayerLevel::getLevelUpExp(level), need);

    core::PlayerLevel player;
    // This one solve passes level 2 and ends at level 3 with 4 experience left over. The event
    // checked at the end names level 3 only, not the level passed on the way.
    player.addSolvedLevel(kClassicMode, 4, 0);
    EXPECT_EQ(store().get(key::kPlayerLevel), 3);
    EXPECT_EQ(store().get(key::kLevelExp), 4);
    EXPECT_EQ(player.m_playerLevelBefore, 1);
    EXPECT_EQ(player.m_levelUpCoins, 12);
    EXPECT_EQ(m_services.properties["level"], "1003");

    m_services.abValues["coinstest"] = 2;
    player.addSolvedLevel(kExtensionMode, 8, 7);
    EXPECT_EQ(player.m_levelUpCoins, 5);
    EXPECT_THAT(m_services.events, ElementsAre("mission", "gga_player_level_3", "mission"));
}

TEST_F(Progress, AnEditedLevelOrExperienceNeitherOverflowsNorHangs) {
    const std::pair<int, int> edits[] = {
        {-5, 0}, {1, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {3, INT_MIN}};
    for (const auto& [level, experience] : edits) {
        store().set(key::kPlayerLevel, level);
        store().set(key::kLevelExp, experience);
        core::PlayerLevel player;
        player.addSolvedLevel(kClassicMode, 4, 0);
        // From -5 the player has to end at level 2 or more. INT_MAX has to stay where it is, as
        // one more would overflow, and the other edits must not fall below their start.
        EXPECT_GT(player.m_playerLevel, std::max(level - 1, 1));
        EXPECT_GE(player.m_levelExp, 0);
        EXPECT_GE(player.m_levelUpCoins, 0);
    }
}

TEST_F(Progress, AGateRunsFromItsStoredStart) {
    core::CountDowns gates;
    // With an hour's wait, a start 600 seconds ago leaves 3000 and one two hours ago leaves 0. A
    // start in the future, INT_MAX, gives one full hour and no more. 0 means no start yet: the
    // gate begins to run now and, as the last case, leaves kNow stored.
    const std::pair<int, int> cases[] = {{key::kGateOpen, 0}, {kNow - 600, 3000}, {kNow - 7200, 0},
                                         {INT_MAX, 3600},     {INT_MIN, 0},       {0, 3600}};
    for (const auto& [start, left] : cases) {
        store().set(key::kAdGateStart, start);
        gates.checktime(kNow);
        EXPECT_EQ(gates.m_adCountDown, left) << start;
    }
    EXPECT_EQ(store().get(key::kAdGateStart), kNow);

    store().set(key::kHintOffStart, kNow);
    gates.checktime_hit(kNow + kHour);
    EXPECT_FALSE(gates.m_ifHintOffRunning);
    gates.checktime_hit(kNow + kHour - 1);
    EXPECT_TRUE(gates.m_ifHintOffRunning);

    store().set(key::kNewPlayerBoxOnOffer, true);
    gates.checktime_newplayerbox(kNow);
    EXPECT_EQ(gates.m_newPlayerBoxCountDown, 2 * kDay);
    gates.checktime_newplayerbox(kNow + 2 * kDay);
    EXPECT_FALSE(store().get(key::kNewPlayerBoxOnOffer));
}

TEST_F(Progress, TheUnlockDiscountLastsTwelveHours) {
    // The list holds names and times in turn. Saving FILL drops its old entry despite the blanks
    // around the name and puts the new one in front. The first ROPE is kept; the second goes, and
    // so does LOVE, which has no time.
    store().SetStringForKey("id_84", "ROPE,5, FILL ,1,ROPE,6,LOVE");
    core::CountDowns::saveGameUnlockOffTipTime("FILL", kNow + 1);
    EXPECT_EQ(store().GetStringForKey("id_84"), "FILL,1710072001,ROPE,5");

    // Twelve hours are 43200 seconds. The moment of saving itself, elapsed 0, counts as not
    // running, just like the end, and both turn the stored game into NO.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 43199}, {43199, 1}, {43200, -1}};
    for (const auto& [elapsed, left] : cases) {
        store().set(key::kUnlockOfferGame, "FILL");
        core::CountDowns gates;
        gates.checkUnlockGameBoxTime(kNow + 1 + elapsed);
        EXPECT_EQ(gates.getUnlockGameBoxTime(), left);
        EXPECT_EQ(store().get(key::kUnlockOfferGame), left < 0 ? "NO" : "FILL");
    }
}

TEST_F(Progress, TheInstallDayTurnsAfterMidnightByTheNetworkClock) {
    const int halfPastEleven = kNow + 11 * kHour + 1800;
    core::DayCounters days;
    days.checkShowAdsDay();
    EXPECT_EQ(days.m_adsDay, 1000);

    core::DayCounters::recordFirstStart(halfPastEleven);
    // The first start is at 23:30 in universal time. 00:29:59 still belongs to day 0 and 00:30
    // begins day 1, so the day turns half an hour after midnight.
    for (const auto& [later, day] : {std::pair{kHour - 1, 0}, {kHour, 1}}) {
        m_services.networkTime = halfPastEleven + later;
        days.checkShowAdsDay();
        days.checkTenjinDay();
        EXPECT_EQ(days.m_adsDay, day);
        EXPECT_EQ(days.m_attributionDay, day + 1);
    }
}

TEST_F(Progress, StartsAreCountedByTheLocalDay) {
    // JST-9 is nine hours ahead of universal time, so kNow, noon there, is 21:00 here, and four
    // hours later it is 01:00. 22 hours on it is 23:00 of the same local day; 23 hours on it is
    // midnight and the count restarts. Counting by universal days would have restarted it in
    // between, at 09:00.
    setTimeZone("JST-9");
    const int oneInTheMorning = kNow + 4 * kHour;
    core::DayCounters days;
    for (const auto& [later, starts] : {std::pair{0, 1}, {kHour, 2}, {22 * kHour, 3}, {23 * kHour, 1}}) {
        days.CheckGameDay(oneInTheMorning + later);
        EXPECT_EQ(days.m_gameDayStarts, starts) << later;
    }
    EXPECT_EQ(store().GetIntForKey("id_143"), 4);
}

TEST_F(Progress, ClearedMarksComeBackOnlyWithANewerTable) {
    g_mapUpdataNewConfig["UpdateVersion"].value = 3;
    g_mapUpdataNewConfig["FLOW"] = {"FLOW", 0, 1, kExtensionMode, "2#5"};
    core::NewContent::checkUpdateConfig();
    EXPECT_TRUE(core::NewContent::checkUpdateConfigGameExItemIfNew("FLOW", 1, 5));
    EXPECT_FALSE(core::NewContent::checkUpdateConfigGameExItemIfNew("FLOW", 0, 5));
    EXPECT_FALSE(core::NewContent::checkUpdateConfigGameExItemIfNew("FLOW", 1, 3));
    EXPECT_FALSE(core::NewContent::checkUpdateConfigGameIfNew("ROPE"));

    core::NewContent::setUpdateNew("FLOW", false);
    // Version 3 was taken over before the mark was cleared, so checking it again changes nothing;
    // 4 is newer and sets the mark anew.
    for (const int version : {3, 4}) {
        g_mapUpdataNewConfig["UpdateVersion"].value = version;
        core::NewContent::checkUpdateConfig();
        EXPECT_EQ(core::NewContent::checkGameNew("FLOW", 1), version == 4);
    }
}

TEST_F(Progress, MigrationOpensWhatWasPlayedAndRunsOnce) {
    store().SetIntForKey("id_99", 3);
    store().set(key::kNoAds, true);
    m_levels.setGamePassLevelNew(kFlow, 1, 3, 0);
    m_levels.setGamePassLevelNew(kBlocks, 0, 6, 0);
    m_levels.setGamePassLevelNew(11, 0, 0, 0);
    EXPECT_TRUE(core::migrateStoredData(m_levels));

    for (const auto& [id, lock] : g_mapGameLockData) {
        // A level in FLOW's extension package 3 opens lock 10103, and one in BLOCKS's classic
        // package 6 opens the whole game, 20000. Nothing was played behind 10104 and 90000, which
        // stay shut.
        EXPECT_EQ(store().GetBoolForKey(lock.unlockKey), id != 10104 && id != 90000) << id;
    }
    const std::pair<const char*, const char*> expected[] = {{"id26_", "25"}, {"id_99", "4"}, {"id_98", "NULL"},
                                                            {"id_130", "3"}, {"id_70", "0"}, {"id_72", "3"},
                                                            {"sub_19", "2"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(store().GetStringForKey(name), value) << name;

    store().set(key::kTheme, 7);
    const std::string before = store().Seriasize();
    EXPECT_FALSE(core::migrateStoredData(m_levels));
    EXPECT_EQ(store().Seriasize(), before);
}

TEST_F(Progress, StartPopupsComeOneAfterTheOther) {
    // Christmas, Halloween and News are used up by being returned, with nothing stored in between.
    // The daily reward and the hub's coins give way once their day is stored.
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::DailyReward);
    core::storeToday(key::kDailyRewardClaimed);
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::Christmas);
    m_services.hub = true;
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::HubCoins);
    core::storeToday(key::kHubCoinsClosed);
    core::migrateExtraBox();
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::Halloween);
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::News);
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::None);

    store().set(key::kDailyRewardStep, 7);
    // 10 March 2024 plus 320 days is 24 January 2025, which a comparison of the day within the
    // year alone would take for the past.
    Clock::set(kNow + 320 * kDay);
    EXPECT_EQ(core::takeDuePopup(), core::StartPopup::DailyGift) << "an earlier day of a later year is a new day";
}

}  // namespace
}  // namespace game_ui
