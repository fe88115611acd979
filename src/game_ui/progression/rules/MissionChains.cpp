/*
 * Moves each mission chain along by events and claims, with one text per chain in the store:
 * mission id, progress, claims. An event goes through triggerTask, which reads the chain, applies
 * its row of kRules and saves the result; whether a mission is claimable is worked out on each
 * read and not stored. A claim goes through claimTask, which writes the state that follows. The
 * constructor settles the day first, then caches the daily game and the gift day, and last brings
 * the chains up to the player's figures.
 */
#include "game_ui/progression/rules/MissionChains.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Log.h"
#include "base/Random.h"
#include "core/progress/GameInfo.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/CalendarDay.h"
#include "core/util/CommUtils.h"

namespace game_ui {
namespace {

using State = TaskChainState::State;
using Outcome = MissionWorld::Outcome;

constexpr Key<std::int64_t> kDailyResetTime{"id_91"};
constexpr key::Date kDailyResetEarlierSeen{{"daily_back_year"}, {"daily_back_day"}};
constexpr Key<std::string> kDailyGame{"id_92"};

constexpr int kFirstDailyMission = 1002;
constexpr int kSecondDailyMission = 1003;
constexpr int kDailyMissionCount = 2;
constexpr int kDailyGiftMission = 1004;
constexpr int kLevelsLeftForDailyGame = 50;
constexpr float kPlayTimeStepSeconds = 300;
constexpr int kPlayTimeStepMinutes = 5;

/// How an event moves a chain's progress.
enum class Move {
    Never,
    Count,           ///< One more.
    CountDailyGame,  ///< One more, in the daily game.
    CountMinutes,    ///< One step of play time, until the target is reached.
    Rise,            ///< Up to the player's figure.
    Follow,          ///< To the player's figure, up or down.
};

struct ChainRule {
    Move move = Move::Never;
    /// Events no longer count once the progress has reached it.
    int limit = std::numeric_limits<int>::max();
};

/// By chain number. The last row serves the chains of all games.
constexpr ChainRule kRules[] = {
    {Move::Count},               // Solves
    {Move::CountDailyGame, 50},  // DailyGame
    {Move::Never},               // DailyGift
    {Move::Rise, 5},             // GamesPlayed
    {Move::Rise, 6000},          // LevelsPassed
    {Move::Rise, 50},            // Medals
    {Move::CountMinutes},        // PlayTime
    {Move::Count, 500},          // Hints
    {Move::Count, 1},            // Share
    {Move::Count, 1000},         // Videos
    {Move::Follow, 100},         // PlayerLevel
    {Move::Follow, 400},         // NoviceLevels
    {Move::Follow, 400},         // RegularLevels
    {Move::Follow, 400},         // AdvancedLevels
    {Move::Follow, 400},         // ExpertLevels
    {Move::Follow, 400},         // MasterLevels
    {Move::Count, 5},            // PackagesUnlocked
    {Move::Count, 5},            // GamesUnlocked
    {Move::Count, 100},          // WithoutHints
    {Move::Follow, 7},           // FirstGame
};

// Rows are found by position, so a chain numbered below FirstGame needs its row at the same place.
// Higher numbers are cut down to the last row.
const ChainRule& ruleOf(ChainType chain) {
    return kRules[static_cast<int>(std::min(chain, ChainType::FirstGame))];
}

std::string chainKey(ChainType chain) {
    return fmt::format("id_90_{}", static_cast<int>(chain));
}

/// The daily chains and the repeating one come round again, so they are no part of the tally.
bool isTallied(ChainType chain) {
    return chain > ChainType::DailyGift;
}

// Claims are tested before progress, so a finished chain does not become claimable again however
// high its progress is. The division is reached with progress from 0 to below the target, so the
// target is above 0 there: 7 of 20 gives 35 percent.
TaskChainState stateOf(const Mission& mission, int progress, int claims) {
    TaskChainState chain{.missionId = mission.id, .progress = progress, .claims = claims, .mission = &mission};
    if (claims >= mission.finishCount) {
        chain.state = State::Finished;
    } else if (progress >= mission.target) {
        chain.state = State::Claimable;
        chain.percent = 100;
    } else {
        chain.percent = static_cast<int>(std::int64_t{progress} * 100 / mission.target);
    }
    return chain;
}

enum class ScreenGroup { Daily, Claimable, Begun, NotBegun, Finished };

ScreenGroup groupOf(const TaskChainState& chain) {
    // Tested first, so a daily chain stays on top even when it is finished.
    if (!isTallied(chain.chain())) return ScreenGroup::Daily;
    if (chain.state == State::Claimable) return ScreenGroup::Claimable;
    if (chain.state == State::Finished) return ScreenGroup::Finished;
    return chain.progress > 0 ? ScreenGroup::Begun : ScreenGroup::NotBegun;
}

bool doingChainSort(const TaskChainState& a, const TaskChainState& b) {
    if (groupOf(a) != groupOf(b)) return groupOf(a) < groupOf(b);
    return groupOf(a) == ScreenGroup::Begun && a.percent > b.percent;
}

}  // namespace

MissionChains::MissionChains(UserFileData& store, const Table<int, Mission>& rows, MissionWorld& world, std::time_t now,
                             Random& random)
    : MissionTable(rows), m_store(store), m_world(world) {
    // Runs before the two reads below, since it may draw another game or turn the day into a gift
    // day. Both are cached for the life of the object, so a day that changes later is noticed by
    // the next instance.
    checkResetDailyChain(now, random);
    m_dailyGame = m_store.get(kDailyGame);
    m_giftDay = getCurTaskChainInfo(ChainType::DailyGift).progress == 1;
    checkChain();
}

void MissionChains::triggerTask(ChainType chain) {
    if (!m_world.missionsOn() || !first(chain)) return;
    const TaskChainState now = getCurTaskChainInfo(chain);
    const ChainRule& rule = ruleOf(chain);
    // The limit stops later events but does not cut the value: with a limit of 5, a figure of 7
    // takes progress from 4 to 7, and after that events are ignored.
    if (now.progress >= rule.limit) return;

    switch (rule.move) {
        case Move::Never: break;
        case Move::Count: setProgress(now, now.progress + 1); break;
        case Move::CountDailyGame:
            if (m_world.currentGame() == m_dailyGame) setProgress(now, now.progress + 1);
            break;
        case Move::CountMinutes:
            // Time past the target is not saved up for the next mission, unlike the plain counts,
            // which run on to their limit.
            if (now.state == State::Running) setProgress(now, now.progress + kPlayTimeStepMinutes);
            break;
        case Move::Rise: setProgress(now, std::max(now.progress, m_world.figureOf(chain))); break;
        case Move::Follow: setProgress(now, m_world.figureOf(chain)); break;
    }
}

void MissionChains::checkTriggerGame(std::string_view game) {
    for (ChainType chain : chains()) {
        if (!game.empty() && gameOfChain(chain) == game) triggerTask(chain);
    }
}

void MissionChains::countSolvedLevel(int mode, int package, bool usedHint) {
    using enum ChainType;
    for (ChainType chain : {Solves, DailyGame, GamesPlayed, LevelsPassed, Medals}) triggerTask(chain);
    if (mode != kClassicMode || package < 0) return;

    const int group = packageGroup(package);
    // Relies on the level chains being numbered in the order of the package groups: group 2 leads
    // to AdvancedLevels.
    triggerTask(ChainType{static_cast<int>(NoviceLevels) + group});
    if (!usedHint && packageGroupOfMission(getCurTaskChainInfo(WithoutHints).missionId) == group) {
        triggerTask(WithoutHints);
    }
    checkTriggerGame(m_world.currentGame());
}

// The step must be exceeded, not just met, and the count then restarts from 0 without the excess.
// It is kept in memory, so an unfinished step is lost with the object.
void MissionChains::checkGameTime(float seconds) {
    m_playSeconds += seconds;
    if (m_playSeconds <= kPlayTimeStepSeconds) return;
    m_playSeconds = 0;
    triggerTask(ChainType::PlayTime);
}

TaskChainState MissionChains::getCurTaskChainInfo(ChainType chain) const {
    const Mission* start = first(chain);
    if (!start) return {};
    const std::string stored = m_store.GetStringForKey(chainKey(chain));
    if (stored.empty()) return stateOf(*start, 0, 0);

    if (const std::vector<std::string> parts = CommUtils::split(stored, ","); parts.size() >= 3) {
        const Mission* mission = getMissionInfo(CommUtils::stringToInt(parts[0]));
        const int progress = CommUtils::stringToInt(parts[1]);
        const int claims = CommUtils::stringToInt(parts[2]);
        // The mission must exist and belong to this chain, and neither number may be negative;
        // stateOf relies on that for its division.
        if (mission && mission->chain == start->chain && progress >= 0 && claims >= 0) {
            return stateOf(*mission, progress, claims);
        }
    }
    // The insert succeeds once per chain, so frequent reads log the damage a single time. The
    // damaged text stays stored until the chain is next saved.
    if (m_damageLogged.insert(chain).second) {
        Log::warning("missions: chain {} is stored as \"{}\" and starts again", start->chain, stored);
    }
    return stateOf(*start, 0, 0);
}

std::vector<TaskChainState> MissionChains::checkAllTaskChainState() const {
    std::vector<TaskChainState> shown;
    for (ChainType chain : chains()) {
        if (isOffered(chain)) shown.push_back(getCurTaskChainInfo(chain));
    }
    std::ranges::stable_sort(shown, doingChainSort);
    return shown;
}

bool MissionChains::ifHaveClaimChain() const {
    return m_world.missionsOn() && std::ranges::any_of(chains(), [this](ChainType chain) {
               return isOffered(chain) && getCurTaskChainInfo(chain).state == State::Claimable;
           });
}

int MissionChains::getCompleteMissionNum() const {
    int claims = 0;
    for (ChainType chain : chains()) {
        // Capped at the chain's length, so the count cannot pass getAllMissionNum: 7 claims in a
        // chain of 5 count as 5.
        if (isTallied(chain) && isOffered(chain)) claims += std::min(getCurTaskChainInfo(chain).claims, length(chain));
    }
    return claims;
}

int MissionChains::getAllMissionNum() const {
    int missions = 0;
    for (ChainType chain : chains()) {
        if (isTallied(chain) && isOffered(chain)) missions += length(chain);
    }
    return missions;
}

// The new state is saved before the reward is returned, so a caller that drops the result loses
// the reward.
int MissionChains::claimTask(ChainType chain) {
    const TaskChainState now = getCurTaskChainInfo(chain);
    if (!m_world.missionsOn() || now.state != State::Claimable) return 0;
    const Mission& mission = *now.mission;

    if (chain == ChainType::Solves) {
        // Claims remain 0 and the surplus stays, so the mission comes round again: 130 solved with
        // a target of 50 leaves 80, or all 130 if keepProgress is set.
        saveCurTaskChainState(chain, mission.id, now.progress - (mission.keepProgress ? 0 : mission.target), 0);
    } else if (chain == ChainType::DailyGift) {
        // Progress stays at 1 because that value marks a gift day when the object is next built.
        saveCurTaskChainState(chain, mission.id, 1, now.claims + 1);
    } else {
        // The last mission has no successor and stays current, while its claims go on counting
        // towards finishCount.
        const int nextId = mission.nextId == 0 ? mission.id : mission.nextId;
        saveCurTaskChainState(chain, nextId, mission.keepProgress ? now.progress : 0, now.claims + 1);
    }

    const bool daily = chain == ChainType::DailyGame || chain == ChainType::DailyGift;
    if (!daily && mission.reward != 0) m_world.report(mission.id, Outcome::Claimed);
    return mission.reward;
}

int MissionChains::claimAll() {
    int total = 0;
    for (const TaskChainState& now : checkAllTaskChainState()) {
        const bool repeats = now.chain() == ChainType::Solves;
        // Each round claims one mission and reads the chain anew, ending early when the next one
        // is not reached. For the repeating chain the bound is progress over target: 130 with a
        // target of 50 allows 2 claims.
        for (int left = repeats ? now.progress / now.mission->target : now.mission->finishCount; left > 0; --left) {
            const int reward = claimTask(now.chain());
            if (reward == 0) break;
            total += reward;
        }
    }
    return total;
}

void MissionChains::checkResetDailyChain(std::time_t now, Random& random) {
    const core::CalendarDay seen{m_store.get(kDailyResetEarlierSeen.year),
                                 m_store.get(kDailyResetEarlierSeen.dayOfYear)};
    core::CalendarDay earlierSeen = seen;
    const core::CalendarDay last = core::CalendarDay::at(m_store.get(kDailyResetTime));
    const bool newDay = core::isNewDay(core::CalendarDay::at(now), last, earlierSeen);
    if (newDay) earlierSeen = {};
    if (earlierSeen != seen) {
        m_store.transaction([&] {
            m_store.set(kDailyResetEarlierSeen.year, earlierSeen.year);
            m_store.set(kDailyResetEarlierSeen.dayOfYear, earlierSeen.dayOfYear);
        });
    }
    // A gift day needs no game, and another draw would pay its gift twice.
    const bool giftDay = getCurTaskChainInfo(ChainType::DailyGift).progress == 1;
    // On the same day a new draw is made when the stored game is no longer there to play; it
    // restarts the day's progress.
    if (!newDay && (giftDay || m_world.hasGame(m_store.get(kDailyGame)))) return;

    // Must precede the draw, which overwrites the state reported here.
    if (newDay) reportUnclaimedDaily();
    m_store.transaction([&] {
        randGame(random);
        m_store.set(kDailyResetTime, std::int64_t{now});
    });
}

void MissionChains::reportUnclaimedDaily() {
    const TaskChainState daily = getCurTaskChainInfo(ChainType::DailyGame);
    if (!daily.mission || daily.state == State::Finished) return;
    m_world.report(daily.missionId, daily.state == State::Claimable ? Outcome::Missed : Outcome::Failed);
    // While the first mission is still current the second has not begun, so it counts as failed
    // too: a reached but unclaimed 1002 is reported as missed and 1003 as failed.
    if (daily.missionId == kFirstDailyMission) m_world.report(kSecondDailyMission, Outcome::Failed);
}

void MissionChains::randGame(Random& random) {
    const std::vector<std::string> games = m_world.openGamesWithLevelsLeft(kLevelsLeftForDailyGame);
    const bool giftDay = games.empty();
    if (!giftDay) m_store.set(kDailyGame, random.pick(games));
    // Without a game to draw, the daily chain is written with both claims already made, and the
    // gift chain gets progress 1, the mark of a gift day.
    saveCurTaskChainState(ChainType::DailyGame, kFirstDailyMission, 0, giftDay ? kDailyMissionCount : 0);
    saveCurTaskChainState(ChainType::DailyGift, kDailyGiftMission, giftDay ? 1 : 0, 0);
}

void MissionChains::checkChain() {
    for (ChainType chain : chains()) {
        const ChainRule& rule = ruleOf(chain);
        if (rule.move == Move::Rise || rule.move == Move::Follow) triggerTask(chain);
        if (chain != ChainType::PackagesUnlocked && chain != ChainType::GamesUnlocked) continue;

        // Locks also open without an event: at start-up, by a deep link, with a holiday pack.
        const TaskChainState now = getCurTaskChainInfo(chain);
        const int unlocked = m_world.figureOf(chain);
        // These chains count events, so the real number of open locks replaces the count: 2
        // counted and 4 open gives 4.
        if (now.progress < rule.limit && unlocked > 0) setProgress(now, unlocked);
    }
}

bool MissionChains::checkDailyGiftShow(ChainType chain) const {
    return chain != (m_giftDay ? ChainType::DailyGame : ChainType::DailyGift);
}

bool MissionChains::isOffered(ChainType chain) const {
    const std::string_view game = gameOfChain(chain);
    return checkDailyGiftShow(chain) && (game.empty() || m_world.hasGame(game));
}

void MissionChains::setProgress(const TaskChainState& chain, int progress) {
    if (progress != chain.progress) saveCurTaskChainState(chain.chain(), chain.missionId, progress, chain.claims);
}

void MissionChains::saveCurTaskChainState(ChainType chain, int missionId, int progress, int claims) {
    // getCurTaskChainInfo splits this text by position, so the order of the fields must match
    // there.
    m_store.SetStringForKey(chainKey(chain), fmt::format("{},{},{}", missionId, progress, claims));
}

}  // namespace game_ui
