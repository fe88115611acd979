/*
 * Records one solved level: it counts the solve, works out from the stored package count whether
 * the level is new, and for a new one stores progress and coins, flags a finished package and
 * feeds the missions or the box steps. It then takes the pass sums once and hands them to
 * analytics, scores and milestones, the last two also for repeated solves. The order matters: the
 * sums and m_levelsPassedRun are read after storeProgress has changed them.
 */
#include "frame/SolveLedger.h"

#include <fmt/core.h>

#include "core/data/ConfigRecords.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

using core::store;
using game_ui::globalData;

constexpr Key<int> kSolvesInAll{"id_165"};
constexpr Key<bool> kTenOnFirstDay{"id_88"};
constexpr Key<bool> kTwentyOnFirstDay{"id_89"};
constexpr Key<bool> kTwentyPassed{"id_93"};

void event(const std::string& text) {
    sdkTool().myGameAnalyticsEvent(text);
}

void countSolve() {
    auto& global = globalData();
    if (!store().get(key::kRatingAnswered)) ++global.m_levelsSolvedForPop;
    // The counter goes up whatever its value, but the event goes out for the first 49 solves of a
    // run: the 50th makes it 50, which fails the test.
    if (++global.m_levelsSolvedRun < 50)
        event(fmt::format("Process:CompleteLevelsOnceGame:{}", global.m_levelsSolvedRun));
    store().add(kSolvesInAll, 1);
    sdkTool().triggerUAEvent();
}

/// One step in the store, so that no save holds the level without what it earned.
void storeProgress(const LevelRef& level, bool completesPackage) {
    auto& global = globalData();
    store().transaction([&] {
        store().SetBoolForKey(key::kGamePlayedPrefix + level.gameName(), true);
        global.levelUp();
        store().add(key::kCoins, global.m_levelUpCoins);
        global.setGamePassLevelNew(level.game, level.mode, level.package, level.index);
        if (completesPackage) global.saveMedal(level.game, level.mode, level.package);
    });
    // reportNewLevel and reportMilestones read this counter later in the same solve, when it must
    // already include this level.
    ++global.m_levelsPassedRun;
    global.m_ifRefreshGameItem = true;
    global.m_ifRefreshLevelItem = true;
}

void announceMedal(const LevelRef& level) {
    const auto within = [](int value, int count) { return value >= 0 && value < count; };
    auto& global = globalData();
    // The indices address the medal tables, so a negative or too large one skips the flags; the
    // event below goes out either way.
    if (within(level.game, kGameCount) && within(level.mode, kModeCount) &&
        within(level.package, kMaxPackagesPerMode)) {
        global.m_newGameMedal[level.game][level.mode] = true;
        global.m_newPackageMedal[level.game][level.mode][level.package] = true;
    }
    event("Process:Complete:Package_" + global.getGameAndPackName());
}

void countForMissions(const LevelRef& level, bool withoutHint) {
    if (missionsOn()) {
        missions().countSolvedLevel(level.mode, level.package, !withoutHint);
    } else {
        store().add(key::kInGameBoxSteps, 1);
    }
}

void tenjiTest(int allPassed) {
    const bool firstDay = globalData().m_adsDay == 0;
    if (allPassed == 10 && firstDay) store().set(kTenOnFirstDay, true);
    if (allPassed == 20 && firstDay) store().set(kTwentyOnFirstDay, true);
    if (allPassed == 20) store().set(kTwentyPassed, true);
}

using Passed = core::LevelProgress::PassedSums;

void reportNewLevel(const LevelRef& level, int passedInPackage, const Passed& sums) {
    auto& global = globalData();
    // The sums were taken after this level was stored, so 1 is taken off. With inGame at 6 this is
    // 5 and is sent; with inGame at 1 it is 0, which is sent too.
    const int inGameBefore = sums.inGame - 1;
    if (inGameBefore % 5 == 0) sdkTool().mySetTGAUserProperties({level.gameTitle()}, {std::to_string(inGameBefore)});

    // The large offsets make the numbers sort as texts.
    const int all = sums.all;
    // A total of 7 is sent as _10007 and 123 as _10123; the texts keep equal length up to a total
    // of 89999.
    event(fmt::format("Process:CompleteLevels_2:_{}", all + 10000));
    if (global.m_levelsPassedRun % 5 == 0) sdkTool().mySetTGAUserProperties({"Complete_Level"}, {std::to_string(all)});
    event(fmt::format("Process:PlayGame_5:Comlpete:{}:{}_{}", level.gameTitle(),
                      global.getPackInfo(level.game, level.mode, level.package)->nameKey, passedInPackage + 1000));
    tenjiTest(all);
    sdkTool().myAddDayCompleteLevel();
    if (all % 50 == 0) sdkTool().myFirebaseEvent("mt_ltl_50");
}

void submitScores(const LevelRef& level, const Passed& sums) {
    sdkTool().mySubmitScore(sums.all, 0);
    sdkTool().mySubmitScore(sums.inGame, level.game + 1);
    sdkTool().setPassLevelUpLoad(true);
}

void reportMilestones(int all) {
    const bool firstDays = store().get(key::kDailyRewardStep) <= 4;
    if (firstDays) {
        const int inRun = globalData().m_levelsPassedRun;
        // The lower bound keeps out 0, which 0 % 8 would let through: the counter is still 0 when
        // a run has so far had repeated solves alone. The values that pass are 8, 16 and so on up
        // to 160.
        if (inRun >= 1 && inRun <= 160 && inRun % 8 == 0) {
            event(fmt::format("gfb_lps_{}", inRun));
            sdkTool().myFirebaseSetUserProperty(fmt::format("gfb_lt_{}", inRun), "1");
        }
        sdkTool().myFirebaseSetUserProperty("gfb_lt_all", std::to_string(all));
    }
    if (all == 60) {
        sdkTool().myFirebaseSetUserProperty("gfb_high_60", "1");
        sdkTool().myFaceBookEvent("FBSDKAppEventNameUnlockedAchievement");
    } else if (all == 35) {
        sdkTool().myFirebaseSetUserProperty("gfb_mid_35", "1");
        sdkTool().myFaceBookEvent("FBSDKAppEventNameAchievedLevel");
    }
}

}  // namespace

bool recordSolvedLevel(const LevelRef& level, bool withoutHint) {
    countSolve();
    const int passed = globalData().getGamePassLevelNew(level.game, level.mode, level.package) + 1;
    // The count passed is what the package would reach with this level. In a package of 12 with 11
    // stored it is 12, so the level is new and completes it; with 12 stored it would be 13, and
    // the level is not taken as new.
    const bool isNew = !level.isPassed() && passed <= level.levelCount();
    const bool completesPackage = isNew && passed == level.levelCount();
    if (isNew) {
        storeProgress(level, completesPackage);
        if (completesPackage) announceMedal(level);
        countForMissions(level, withoutHint);
    }
    // What follows changes no passed level, so the sums are taken once.
    const Passed sums = globalData().getPassLevelSums(level.game);
    if (isNew) reportNewLevel(level, passed, sums);
    // This counts the level towards the next interstitial, which the level-complete panel may show.
    sdkTool().canShowAdsNew(platform::AdPlace::Next, 0, true);
    submitScores(level, sums);
    reportMilestones(sums.all);
    return completesPackage;
}

}  // namespace frame
