/*
 * Drives the running game through a Driver: taps nodes by path, waits for layers, and compares the
 * texts on the mission screen with the counters behind missions(). Small helpers bring the game to
 * the mission tab, to the same layer over an open puzzle, or through a solved level. Work inside
 * earlierRun stands for a previous run, and the next game() starts from what that run stored, with
 * options.date setting the time in between.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/data/ConfigTables.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/progression/LockGame.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/progression/rules/Playable.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace game_ui {
namespace {

using drive::Driver;
using testing::ElementsAre;

constexpr int kDaySeconds = 24 * 60 * 60;

void openTab(Driver& game) {
    game.home();
    game.tap("mission/1");
    game.waitFor("MissionLayer");
}

// Needs a level on the screen already: the gift box is reached from the puzzle, whereas openTab
// goes through the home screen.
void openOverPuzzle(Driver& game) {
    game.ready();
    game.tap("giftroot/box");
    game.waitFor("otherToMissionLayer");
}

void solve(Driver& game, int level) {
    game.level("FLOW", kClassicMode, 0, level);
    game.solve();
}

int progress(ChainType chain) {
    return missions().getCurTaskChainInfo(chain).progress;
}

/// Notes where the home screen is asked to go.
struct Directions {
    // Declared ahead of the subscriptions, so it is destroyed after them. Their callbacks write
    // here through this, so the object must also stay where it was built.
    std::vector<std::string> heard;
    engine::Subscription game =
        engine::subscribe(msg::kGotoItemInStart, [this](const std::string& name) { heard.push_back(name); });
    engine::Subscription last =
        engine::subscribe(msg::kMissionGotoLast, [this](const std::string&) { heard.emplace_back("last"); });
};

using MissionScreen = GameTest;

TEST_F(MissionScreen, PlayMovesTheBarsAndClaimsSurviveARestart) {
    earlierRun([](Driver& game) {
        skipStartPopups();
        solve(game, 4);
        game.level("FLOW", kClassicMode, 0, 5);
        game.tap("hit/1");
        game.wait(3);
        game.solve();
        game.home();
        LockGame::show(0, kExtensionMode, 1, LockGameType::UnlockOrTrial);
        game.ready();
        game.tap("LockGame/video");
        game.wait(5);
        // Two levels were solved on screen and this loop adds 23, which makes 25 against a target
        // of 10: enough to claim chain0 twice with 5 left over.
        for (int solves = 2; solves < 25; ++solves) missions().triggerTask(ChainType::Solves);

        openTab(game);
        for (const auto& [row, bar] : {std::pair{"chain0", "25/10"},
                                       {"chain3", "1/1"},
                                       {"chain4", "2/10"},
                                       {"chain7", "1/3"},
                                       {"chain9", "1/1"},
                                       {"chain11", "2/10"},
                                       {"chain18", "1/10"}}) {
            EXPECT_EQ(game.text(std::string(row) + "/pro"), bar) << row;
        }

        core::store().set(key::kCoins, 1000);
        game.tap("chain9/ok");
        EXPECT_EQ(game.coins(), 1010);
        EXPECT_EQ(game.text("chain9/pro"), "1/5");

        // Pays chain0 twice and chain3 once, 30 coins in all on top of 1010. With chain9 above
        // that makes four events, while the "2/" total leaves out the repeating chain0 and counts
        // chain3 and chain9.
        game.tap("getAll/bt");
        game.ready();
        game.tap("GetCoinsLayer/ok");
        game.wait(4);
        EXPECT_EQ(game.text("MissionLayer/money/num"), "1040");
        EXPECT_EQ(game.text("chain0/pro"), "5/10");
        EXPECT_THAT(game.text("getAll/text"), testing::StartsWith("2/"));
        EXPECT_EQ(standin::eventCount("gga_mission_complete"), 4);
    });
    // Starts the second run before anything is read, so coins and claims have to come from the
    // store.
    game();
    EXPECT_EQ(game().coins(), 1040);
    EXPECT_FALSE(missions().ifHaveClaimChain());
}

TEST_F(MissionScreen, SharingFinishesItsMissionWhichThenShowsItsMark) {
    openTab(game());
    // The first tap shares and turns the button into a claim button; the second, after the wait,
    // claims.
    game().tap("chain8/ok");
    EXPECT_EQ(game().text("chain8/str"), "Claim");
    game().wait(4);
    game().tap("chain8/ok");
    EXPECT_TRUE(game().shows("chain8/done"));
    EXPECT_FALSE(game().shows("chain8/ok") || game().shows("chain8/progress"));
}

TEST_F(MissionScreen, SharingASolvedLevelCountsToo) {
    solve(game(), 4);
    game().waitFor("GameOverLayer");
    game().tap("share");
    EXPECT_EQ(progress(ChainType::Share), 1);
}

TEST_F(MissionScreen, GoButtonsLeadFromTheTabToTheHomeScreen) {
    Directions directions;
    for (const char* button : {"chain0/ok", "chain1/ok", "chain11/ok", "chain19/ok"}) {
        openTab(game());
        game().tap(button);
        game().wait(2);
        EXPECT_FALSE(game().isOpen("MissionLayer")) << button;
    }
    // Four buttons close the tab but three messages arrive, so one of them works without either
    // message.
    EXPECT_THAT(directions.heard, ElementsAre("last", missions().dailyGame(), "FLOW"));

    openTab(game());
    game().tap("chain6/ok");
    EXPECT_THAT(game().tree(), testing::HasSubstr("Finish the mission first"));
}

TEST_F(MissionScreen, GoButtonsLeaveAPuzzleOnlyForAnotherGameOrGroup) {
    Directions directions;
    // Until the chest has been tapped once, it shows only after a solve.
    options.prepare = [] { core::store().SetBoolForKey("id_78", true); };
    const struct {
        const char* button;
        bool leaves;
    } cases[] = {
        {"chain0/ok", false}, {"chain19/ok", false}, {"chain12/ok", false}, {"chain11/ok", true}, {"chain22/ok", true}};
    for (const auto& [button, leaves] : cases) {
        game().level("FLOW", kClassicMode, 6, 4);
        setPlayableTest({});
        openOverPuzzle(game());
        game().tap(button);
        game().wait(3);
        EXPECT_FALSE(game().isOpen("MissionLayer")) << button;
        EXPECT_EQ(game().puzzle() == nullptr, leaves) << button;
        EXPECT_TRUE(globalData().m_ifClick) << button;
    }
    // Five taps, one message: a button that merely returns to the puzzle must not send the home
    // screen anywhere.
    EXPECT_THAT(directions.heard, ElementsAre("BLOCKS"));
}

TEST_F(MissionScreen, TheDailyMissionLastsTheDayAndIsAGameThatCanBePlayed) {
    earlierRun([](Driver& game) {
        game.home();
        game.level(missions().dailyGame(), kClassicMode, 0, 4);
        game.solve();
    });
    // A minute later is still the same day, so the progress must come back from the store; the
    // full day added further down must clear it.
    options.date += 60;
    earlierRun([](Driver&) { EXPECT_EQ(progress(ChainType::DailyGame), 1); });

    options.date += kDaySeconds;
    game().home();
    EXPECT_EQ(progress(ChainType::DailyGame), 0);
    setPlayableTest([](std::string_view game, int, int) { return game == "BLOCKS" || game == "SUDOKU"; });
    // A single draw could give BLOCKS by chance, so it is repeated over twenty days. The clock
    // moves before the purge, so that the missions() call after it works from the new day.
    for (int day = 0; day < 20; ++day) {
        Clock::advance(kDaySeconds);
        MissionLogic::purgeMissionLogic();
        EXPECT_EQ(missions().dailyGame(), "BLOCKS") << "Sudoku is locked";
    }
}

TEST_F(MissionScreen, RunningTimeAndLevelUpsCount) {
    game().home();
    // 290 and the 11 seconds the game then runs make 301, just past the 300 that must be exceeded
    // before a step of 5 is counted.
    missions().checkGameTime(290);
    game().wait(11);
    EXPECT_EQ(progress(ChainType::PlayTime), 5);

    // Store and global data both hold the experience, so one statement sets them to the same
    // value, one point short of leaving level 1. A single solve then reaches level 2, and the
    // level itself is the progress.
    core::store().set(key::kLevelExp, globalData().m_levelExp = core::PlayerLevel::getLevelUpExp(1) - 1);
    solve(game(), 4);
    EXPECT_EQ(progress(ChainType::PlayerLevel), 2);
}

TEST_F(MissionScreen, EveryMissionHasItsTextsWithTheRightMarkersInEveryLanguage) {
    game();
    const auto markers = [](const std::string& text) {
        // Notes whether each marker occurs, not how often or in what order.
        return std::pair{text.find("%d") != text.npos, text.find("%s") != text.npos};
    };
    std::map<std::string, std::pair<bool, bool>> english;
    for (int language = 1; language <= kLanguageCount; ++language) {
        globalData().setLanguage(language);
        for (const auto& [id, mission] : g_mapMission) {
            if (mission.chain >= kChainCount) continue;
            const bool countsGroup = packageGroupOfChain(ChainType{mission.chain}) >= 0;
            for (const std::string& key :
                 {mission.titleStem + "_mt", (countsGroup ? "levels_2" : mission.descriptionStem) + "_dl"}) {
                const auto found = markers(localized(key));
                // The first language to reach a key stores its markers and is compared with
                // itself; try_emplace keeps that entry, and later languages must match it. A text
                // without the %d that the first one had gives false against true and fails.
                EXPECT_EQ(found, english.try_emplace(key, found).first->second) << key << ' ' << language;
            }
        }
    }
}

}  // namespace
}  // namespace game_ui
