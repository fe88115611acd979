#pragma once

#include <ctime>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game_ui/progression/rules/MissionTable.h"
#include "game_ui/progression/rules/MissionWorld.h"

class Random;
class UserFileData;

/// One chain as it stands.
struct TaskChainState {
    enum class State { Running, Claimable, Finished };

    int missionId = -1;
    int percent = 0;  ///< 0 for a finished chain.
    State state = State::Running;
    int progress = 0;
    int claims = 0;
    const Mission* mission = nullptr;  ///< Null only for a chain that the table leaves out.

    ChainType chain() const { return ChainType{mission->chain}; }
};

namespace game_ui {

/// The missions: each chain has one current mission, which play advances and a claim replaces by the next.
/// All progress lives in the store. For the engine's thread only.
class MissionChains : public MissionTable {
public:
    /// Draws the daily game if `now` is on a new local day, and catches up with what the player has done.
    MissionChains(UserFileData& store, const Table<int, Mission>& rows, MissionWorld& world, std::time_t now,
                  Random& random);

    /// Advances a chain by its rule.
    void triggerTask(ChainType chain);
    /// Advances the chain of a game's classic medals.
    void checkTriggerGame(std::string_view game);
    /// Advances every chain that a solved level counts for. Call it once the level and its medal are stored.
    void countSolvedLevel(int mode, int package, bool usedHint);
    /// Counts running time; call it every frame.
    void checkGameTime(float seconds);

    /// Reads a chain. A damaged one is logged and reads as its first mission.
    TaskChainState getCurTaskChainInfo(ChainType chain) const;
    /// Today's chains in the order of the screen: daily, claimable, begun (furthest first), not begun, finished.
    std::vector<TaskChainState> checkAllTaskChainState() const;
    /// Whether some reward waits.
    bool ifHaveClaimChain() const;
    /// The missions claimed so far and all there are, the daily ones apart.
    int getCompleteMissionNum() const;
    int getAllMissionNum() const;
    /// The logic name of today's game; it means nothing on a day with the daily gift.
    const std::string& dailyGame() const { return m_dailyGame; }

    /// Claims a reached mission and answers its reward, which the caller pays; 0 when there is nothing to claim.
    int claimTask(ChainType chain);
    /// Claims all that is reached and answers the sum.
    int claimAll();

private:
    void checkResetDailyChain(std::time_t now, Random& random);
    void reportUnclaimedDaily();
    void randGame(Random& random);
    void checkChain();
    bool checkDailyGiftShow(ChainType chain) const;
    bool isOffered(ChainType chain) const;
    void setProgress(const TaskChainState& chain, int progress);
    void saveCurTaskChainState(ChainType chain, int missionId, int progress, int claims);

    UserFileData& m_store;
    MissionWorld& m_world;
    std::string m_dailyGame;
    bool m_giftDay = false;
    float m_playSeconds = 0;
    mutable std::set<ChainType> m_damageLogged;
};

}  // namespace game_ui
