/*
 * Connects the mission chains to the running game: GameWorld answers what the chains ask about
 * locks, levels and the player, and sends their outcomes to the analytics. MissionLogic hands it
 * to the chains together with the store, the mission table and the clock, and lives as a single
 * instance that is built on demand and can be dropped.
 */
#include "game_ui/progression/rules/MissionLogic.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "core/data/ConfigTables.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/Playable.h"
#include "platform/MySdkTool.h"

namespace {

using game_ui::globalData;

/// The analytics know a mission by its id plus this.
constexpr int kReportedIdOffset = 10000;

int gamesPlayed() {
    return static_cast<int>(std::ranges::count_if(
        allGames(), [](const GameInfo& game) { return core::LevelProgress::getOneGamePassLevel(game.name) > 0; }));
}

class GameWorld : public game_ui::MissionWorld {
public:
    bool missionsOn() const override { return ::missionsOn(); }

    int figureOf(ChainType chain) const override {
        const game_ui::UIGlobalData& global = globalData();
        switch (chain) {
            case ChainType::GamesPlayed: return gamesPlayed();
            case ChainType::LevelsPassed: return global.getAllPassLevel();
            case ChainType::Medals: return global.getAllPassPackage();
            // A negative level would be stored as progress by the Follow rule and then read back
            // as damage.
            case ChainType::PlayerLevel: return std::max(core::store().get(key::kPlayerLevel), 0);
            case ChainType::PackagesUnlocked: return game_ui::locks().getUnlockedExtPackage();
            case ChainType::GamesUnlocked: return game_ui::locks().getUnlockedGame();
            default: break;
        }
        // The chains left over count either the levels of a package group or, for the chain of one
        // game, its classic medals.
        if (const int group = game_ui::packageGroupOfChain(chain); group >= 0) {
            return global.getAllPassPackageLevel(group);
        }
        return global.getOneModelMedal(global.getGameIndexByName(game_ui::gameOfChain(chain)), kClassicMode);
    }

    std::string currentGame() const override { return globalData().gameName(globalData().m_curGame); }

    bool hasGame(std::string_view game) const override { return findGameInfo(game) && game_ui::isPlayable(game); }

    std::vector<std::string> openGamesWithLevelsLeft(int levels) const override {
        const game_ui::UIGlobalData& global = globalData();
        std::vector<std::string> games;
        for (int game = 0; game < global.gameCount(); ++game) {
            // hasGame is tested first because gameInfo is dereferenced below without a check.
            if (!hasGame(global.gameName(game)) || game_ui::locks().isGameLocked(game, 0, 0)) continue;
            const int left = global.gameInfo(game)->levels() - global.getOneGamePassLevel(game);
            if (left >= levels) games.push_back(global.gameName(game));
        }
        return games;
    }

    // Mission 1002 missed goes out as Mission:11002_miss; a claim sends a second event as well.
    void report(int missionId, Outcome outcome) override {
        const std::string id = std::to_string(missionId + kReportedIdOffset);
        const char* word = outcome == Outcome::Claimed ? "success" : outcome == Outcome::Missed ? "miss" : "fail";
        sdkTool().myGameAnalyticsEvent(fmt::format("Mission:{}_{}", id, word));
        if (outcome == Outcome::Claimed) sdkTool().myTGAEvent("gga_mission_complete", {"mission"}, {id});
    }
};

GameWorld g_world;
// Declared after g_world, so at exit it is destroyed before the world it refers to.
std::unique_ptr<MissionLogic> missionIns;

}  // namespace

MissionLogic::MissionLogic() : MissionChains(core::store(), g_mapMission, g_world, Clock::now(), Random::shared()) {}

MissionLogic* MissionLogic::getInstance() {
    if (!missionIns) missionIns.reset(new MissionLogic);
    return missionIns.get();
}

// The next getInstance builds a new one, which checks the day and reads the store again;
// references taken before are left dangling.
void MissionLogic::purgeMissionLogic() {
    missionIns.reset();
}

bool missionsOn() {
    return sdkTool().myGetFrieBaseCfgLong_real(platform::remote::kMission) == 1;
}
