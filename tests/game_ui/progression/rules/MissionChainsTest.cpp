/*
 * Exercises the mission rules without a screen, on the shipped rows of test group 1 and a fake
 * world that supplies the switch, the figures and the games. start() builds the chains anew on the
 * same store, so a second call acts as a restart, and its argument as a later or earlier clock.
 * Tests then trigger or claim chains and check progress, payment, screen order, the stored text or
 * the outcomes reported to the world.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "core/data/ConfigTables.h"
#include "core/progress/GameInfo.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"
#include "game_ui/progression/rules/MissionChains.h"

namespace game_ui {
namespace {

using core::store;
using testing::ElementsAre;
using testing::IsEmpty;
using State = TaskChainState::State;
using enum ChainType;

// The chains keep asking this object after they are built, so a test can change playing or figures
// between two calls. A chain without an entry in figures has figure 0, and ROPE stands for a game
// that hasGame refuses.
struct FakeWorld : MissionWorld {
    bool missionsOn() const override { return on; }
    int figureOf(ChainType chain) const override { return figures.contains(chain) ? figures.at(chain) : 0; }
    std::string currentGame() const override { return playing; }
    bool hasGame(std::string_view game) const override { return findGameInfo(game) && game != "ROPE"; }
    std::vector<std::string> openGamesWithLevelsLeft(int) const override { return candidates; }
    void report(int missionId, Outcome outcome) override { reports.emplace_back(missionId, outcome); }

    bool on = true;
    std::map<ChainType, int> figures;
    std::string playing = "FLOW";
    std::vector<std::string> candidates{"FLOW"};
    std::vector<std::pair<int, Outcome>> reports;
};

/// The game's own tables for the two test groups, read before any fixture hides the assets.
struct ShippedMissions : testing::Environment {
    void SetUp() override {
        for (const int group : {1, 2}) {
            LoadMapMission(group);
            byGroup[group] = g_mapMission;
        }
    }
    static inline std::map<int, Table<int, Mission>> byGroup;
};
// Registered during static initialisation, before the tests run. GoogleTest owns and deletes the
// object, while the static map of rows stays.
const testing::Environment* const kShipped = testing::AddGlobalTestEnvironment(new ShippedMissions);

class Missions : public CoreTest {
protected:
    MissionChains start(std::time_t now = kNow) { return {store(), m_rows, m_world, now, m_random}; }

    static std::string keyOf(ChainType chain) { return "id_90_" + std::to_string(static_cast<int>(chain)); }
    static void trigger(MissionChains& chains, ChainType chain, int times) {
        for (int i = 0; i < times; ++i) chains.triggerTask(chain);
    }
    static int progress(const MissionChains& chains, ChainType chain) {
        return chains.getCurTaskChainInfo(chain).progress;
    }
    static std::vector<ChainType> order(const MissionChains& chains) {
        std::vector<ChainType> shown;
        for (const TaskChainState& chain : chains.checkAllTaskChainState()) shown.push_back(chain.chain());
        return shown;
    }

    Table<int, Mission> m_rows = ShippedMissions::byGroup[1];
    FakeWorld m_world;
    Random m_random{1};
};

TEST_F(Missions, CountingStopsAtEachChainsLimit) {
    MissionChains chains = start();
    // These limits can lie well above the first target, because counting runs on while a claim is
    // waiting. Solves shows no limit in 1001 steps, and triggers leave DailyGift at 0.
    for (const auto& [chain, limit] : {std::pair{Solves, 1001},
                                       {DailyGame, 50},
                                       {DailyGift, 0},
                                       {Hints, 500},
                                       {Share, 1},
                                       {Videos, 1000},
                                       {PackagesUnlocked, 5},
                                       {GamesUnlocked, 5},
                                       {WithoutHints, 100}}) {
        trigger(chains, chain, 1001);
        EXPECT_EQ(progress(chains, chain), limit) << static_cast<int>(chain);
    }
    chains.triggerTask(ChainType{-1});
    chains.triggerTask(ChainType{kChainCount});
}

TEST_F(Missions, SomeFiguresOnlyRiseAndOthersAreFollowedUntilTheLimit) {
    m_world.figures = {{GamesPlayed, 2}, {NoviceLevels, 30}, {GamesUnlocked, 2}};
    MissionChains chains = start();
    EXPECT_EQ(progress(chains, GamesUnlocked), 2);

    // The rows build on each other. GamesPlayed keeps its 2 when the figure drops to 1, while
    // NoviceLevels follows it down from 30. At 400 GamesPlayed stays at 7, and at 450 NoviceLevels
    // stays at 400.
    for (const auto& [figure, games, levels] : {std::tuple{1, 2, 1}, {7, 7, 7}, {400, 7, 400}, {450, 7, 400}}) {
        m_world.figures = {{GamesPlayed, figure}, {NoviceLevels, figure}};
        chains.countSolvedLevel(kClassicMode, 5, true);
        EXPECT_EQ(progress(chains, GamesPlayed), games) << figure;
        EXPECT_EQ(progress(chains, NoviceLevels), levels) << figure;
    }
}

TEST_F(Missions, ASolveCountsWithoutHintsOnlyInTheAskedClassicGroup) {
    MissionChains chains = start();
    chains.countSolvedLevel(kClassicMode, 0, true);
    chains.countSolvedLevel(kClassicMode, 1, false);
    chains.countSolvedLevel(kExtensionMode, 0, false);
    EXPECT_EQ(progress(chains, WithoutHints), 0);
    chains.countSolvedLevel(kClassicMode, 5, false);
    EXPECT_EQ(progress(chains, WithoutHints), 1);

    m_world.playing = "BLOCKS";
    chains.countSolvedLevel(kClassicMode, 0, false);
    // All five solves count here, but the last was in BLOCKS while the day's game is FLOW, the
    // sole candidate, so DailyGame stands at 4.
    EXPECT_EQ(progress(chains, Solves), 5);
    EXPECT_EQ(progress(chains, DailyGame), 4);
}

TEST_F(Missions, PlayTimeCountsInFivesAndWaitsForAClaim) {
    MissionChains chains = start();
    chains.checkGameTime(300);
    EXPECT_EQ(progress(chains, PlayTime), 0);
    for (int i = 0; i < 5; ++i) chains.checkGameTime(301);
    EXPECT_EQ(progress(chains, PlayTime), chains.first(PlayTime)->target);
}

TEST_F(Missions, ClaimAllRepeatsTheEndlessChainAndWalksTheOthers) {
    MissionChains chains = start();
    trigger(chains, Solves, 25);
    trigger(chains, Hints, 12);
    trigger(chains, WithoutHints, 40);
    const Mission& hints = *chains.first(Hints);

    // Solves pays twice for 25 and keeps 5. Hints carries its 12 into the next mission and so
    // finishes two, while WithoutHints starts its next one at 0, so 40 pays once. The repeating
    // Solves is left out of the three completed missions below.
    EXPECT_EQ(chains.claimAll(), 2 * chains.first(Solves)->reward + hints.reward + m_rows[hints.nextId].reward +
                                     chains.first(WithoutHints)->reward);
    // Stored as mission id, progress and a third number, which is 0 on the chain's first mission
    // and 1 on the one after it.
    EXPECT_EQ(store().GetStringForKey(keyOf(Solves)), "1001,5,0");
    EXPECT_EQ(progress(chains, Hints), 12);
    EXPECT_EQ(store().GetStringForKey(keyOf(WithoutHints)), "1089,0,1");
    EXPECT_EQ(chains.getCompleteMissionNum(), 3);
    EXPECT_FALSE(chains.ifHaveClaimChain());
    EXPECT_EQ(chains.claimTask(Hints), 0);
}

TEST_F(Missions, TheScreenOrderIsDailyClaimableBegunNotBegunFinished) {
    MissionChains chains = start();
    trigger(chains, Share, 1);
    chains.claimTask(Share);
    trigger(chains, Hints, 1);
    trigger(chains, WithoutHints, 9);
    trigger(chains, GamesUnlocked, 1);

    const std::vector<ChainType> shown = order(chains);
    // Solves and DailyGame lead even without progress. GamesUnlocked can be claimed, WithoutHints
    // (9) and Hints (1) are begun, and GamesPlayed is at 0; Share has been claimed and goes last.
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 6),
                ElementsAre(Solves, DailyGame, GamesUnlocked, WithoutHints, Hints, GamesPlayed));
    EXPECT_EQ(shown.back(), Share);
    for (ChainType chain : shown) EXPECT_NE(gameOfChain(chain), "ROPE");
}

TEST_F(Missions, WithTheSwitchOffNothingCountsOrPaysButTheDayIsDrawn) {
    // 10 meets the target, so the refusals below come from the switch alone.
    store().SetStringForKey(keyOf(Solves), "1001,10,0");
    m_world.on = false;
    MissionChains chains = start();
    chains.triggerTask(Solves);
    EXPECT_FALSE(chains.ifHaveClaimChain());
    EXPECT_EQ(chains.claimAll(), 0);
    EXPECT_EQ(progress(chains, Solves), 10);
    EXPECT_EQ(chains.dailyGame(), "FLOW");
}

TEST_F(Missions, TheDailyGameChangesOncePerLocalDayInAnyTimeZone) {
    const int utcMidnight = kNow - 12 * kHour;
    for (const auto& [zone, east] : {std::pair{"UTC0", 0}, {"JST-9", 9}, {"PST8", -8}}) {
        setTimeZone(zone);
        store().SetIntForKey("id_91", 0);
        // Local midnight in universal time: nine hours east it falls nine hours earlier. The zone
        // strings use the POSIX sign, where JST-9 lies east.
        const int midnight = utcMidnight - east * kHour;
        // Each start is followed by one trigger, so kept counts those since the last reset. Hours
        // 2 and 23 share a day though 21 hours apart, while 47 and 48 do not though one hour
        // apart. Going back from 49 to 30 keeps 2, since an earlier day must not reset the count.
        for (const auto& [hour, kept] : {std::pair{1, 0}, {2, 1}, {23, 2}, {47, 0}, {48, 0}, {49, 1}, {30, 2}}) {
            MissionChains chains = start(midnight + hour * kHour);
            EXPECT_EQ(progress(chains, DailyGame), kept) << zone << " at hour " << hour;
            chains.triggerTask(DailyGame);
        }
    }
}

TEST_F(Missions, TheDailyMissionsKeepTheirDayAfter2038) {
    // Beyond 2147483647, the last second a signed 32-bit count can hold, so a time narrowed to
    // that size on its way to or from the store would show up here.
    constexpr std::time_t kJune2040 = 2222164800;  // noon in universal time
    MissionChains chains = start(kJune2040);
    chains.triggerTask(DailyGame);
    EXPECT_EQ(progress(start(kJune2040 + kHour), DailyGame), 1);
    EXPECT_EQ(progress(start(kJune2040 + kDay), DailyGame), 0);
}

TEST_F(Missions, ANewDayReportsWhatWasLeftOfTheLast) {
    MissionChains chains = start();
    trigger(chains, DailyGame, chains.first(DailyGame)->target);
    m_world.reports.clear();
    start(kNow + kDay);
    // 1002 reached its target but was not claimed, so it is Missed; 1003 was not reached, so it is
    // Failed.
    EXPECT_THAT(m_world.reports, ElementsAre(std::pair{1002, MissionWorld::Outcome::Missed},
                                             std::pair{1003, MissionWorld::Outcome::Failed}));
}

TEST_F(Missions, AClockPutRightAfterStandingAheadHoldsTheDailyMissionsBackForADayAtMost) {
    start(kNow + 5 * kDay);
    // This start has to bring the saved day back from five days ahead. Otherwise kNow + kDay would
    // still lie before the saved day and cause no reset.
    MissionChains chains = start(kNow);
    trigger(chains, DailyGame, chains.first(DailyGame)->target);
    m_world.reports.clear();
    start(kNow + kHour);
    EXPECT_THAT(m_world.reports, IsEmpty()) << "the same day";
    start(kNow + kDay);
    EXPECT_THAT(m_world.reports, ElementsAre(std::pair{1002, MissionWorld::Outcome::Missed},
                                             std::pair{1003, MissionWorld::Outcome::Failed}));
}

TEST_F(Missions, WithoutAGameToDrawAGiftIsPaidOnceADay) {
    m_world.candidates.clear();
    MissionChains chains = start();
    EXPECT_EQ(order(chains)[1], DailyGift);
    EXPECT_EQ(chains.claimAll(), chains.first(DailyGift)->reward);
    EXPECT_EQ(start(kNow + kHour).claimAll(), 0);
    EXPECT_GT(start(kNow + kDay).claimAll(), 0);
}

TEST_F(Missions, ADailyNameThatIsNoPlayableGameIsDrawnAgain) {
    // Settles the day first, so that the redraws below are due to the name and not to a new day.
    start();
    for (const char* name : {"CHESS", "", "ROPE"}) {
        store().SetStringForKey("id_92", name);
        EXPECT_EQ(start().dailyGame(), "FLOW");
    }
}

TEST_F(Missions, ADamagedChainReadsAsItsFirstMissionAndSparesTheOthers) {
    store().SetStringForKey(keyOf(Solves), "1001,4,0");
    // In turn: a field too few, a negative progress, a negative third number, an id of no mission,
    // a mission of another chain, and the count row. Each is read as mission 1088 at 0, which the
    // one trigger raises to 1.
    for (const char* damaged : {"1089,3", "1089,-3,1", "1089,3,-1", "77,3,1", "1001,3,1", "9999,3,1"}) {
        store().SetStringForKey(keyOf(WithoutHints), damaged);
        MissionChains chains = start();
        chains.triggerTask(WithoutHints);
        EXPECT_EQ(store().GetStringForKey(keyOf(WithoutHints)), "1088,1,0") << damaged;
        EXPECT_TRUE(m_log.contains(damaged));
        EXPECT_EQ(progress(chains, Solves), 4);
    }
}

TEST_F(Missions, AFaultyRowTakesItsChainOutAndNoOther) {
    const std::size_t whole = order(start()).size();
    const Table<int, Mission> sound = m_rows;
    // A target of 0, a next mission that does not exist, one that belongs to another chain, and a
    // first mission marked as following another.
    for (const auto& [field, value] : {std::pair{&Mission::target, 0},
                                       {&Mission::nextId, 5555},
                                       {&Mission::nextId, 1001},
                                       {&Mission::followsAnother, 1}}) {
        m_rows = sound;
        m_rows[1088].*field = value;
        const std::size_t logged = m_log.problems().size();
        MissionChains chains = start();
        chains.countSolvedLevel(kClassicMode, 0, false);
        EXPECT_EQ(order(chains).size(), whole - 1);
        EXPECT_EQ(chains.claimTask(WithoutHints), 0);
        // One problem per broken chain: the start logs it, and counting or claiming afterwards
        // must not log it again.
        EXPECT_EQ(m_log.problems().size(), logged + 1);
    }

    m_rows.erase(9999);
    EXPECT_THAT(order(start()), testing::IsEmpty());
    EXPECT_TRUE(m_log.contains("no count row"));
}

TEST_F(Missions, EveryShippedMissionCanBeReachedAndClaimed) {
    for (int chain = 0; chain < kChainCount; ++chain) {
        const GameInfo* game = findGameInfo(gameOfChain(ChainType{chain}));
        // A chain tied to a game gets the number of classic packages that game has, so a target
        // above it would leave the chain unfinished and fail the test.
        m_world.figures[ChainType{chain}] = game ? game->classicPackages : 6000;
    }
    MissionChains chains = start();
    for (int round = 0; round < 1000; ++round) {
        for (ChainType chain : chains.chains()) chains.triggerTask(chain);
        chains.claimAll();
    }
    for (const TaskChainState& chain : chains.checkAllTaskChainState()) {
        EXPECT_EQ(chain.state == State::Finished, chain.chain() != Solves) << chain.missionId;
    }
    const int missionsOfRope = 1;
    // Five rows besides ROPE's mission stay out of the total, the endless Solves among them, so
    // adding another row of that kind changes the 5.
    EXPECT_EQ(chains.getAllMissionNum(), std::ssize(m_rows) - 5 - missionsOfRope);
    EXPECT_EQ(chains.getCompleteMissionNum(), chains.getAllMissionNum());
}

TEST(MissionTables, TheTwoTestGroupsDifferInRewardsOnly) {
    Table<int, Mission> first = ShippedMissions::byGroup[1];
    Table<int, Mission> second = ShippedMissions::byGroup[2];
    ASSERT_EQ(first.size(), second.size());
    for (auto& [id, mission] : second) {
        // Reward is among the compared columns, so it is evened out first. An id found in the
        // second group alone would insert an empty row here and fail the comparison.
        first[id].reward = mission.reward;
        EXPECT_TRUE(first[id].columns() == mission.columns()) << id;
    }
}

}  // namespace
}  // namespace game_ui
