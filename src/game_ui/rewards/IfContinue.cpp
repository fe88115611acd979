/*
 * Offers to resume the last level played. The stored game and place are checked against the game
 * data before the board opens, so a stale or unreadable record makes init fail without showing
 * anything. Accepting hands the checked game, mode, package and level to the callback.
 */
#include "game_ui/rewards/IfContinue.h"

#include "base/Log.h"
#include "core/data/ConfigRecords.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "game_ui/common/Dressing.h"
#include "platform/MySdkTool.h"

namespace game_ui {

bool IfContinue::init() {
    if (!readLastLevel()) return false;
    if (!openBoard({.layout = "version7.0/ifContinue.csb", .layer = "IfContinue", .back = msg::kIfContinueBack}))
        return false;

    globalData().m_curGame = m_game;
    setTextKey(get("title"), globalData().gameTitle(m_game));
    auto& icon = get<engine::Skeleton>("gameicon");
    icon.setSkin(globalData().gameName(m_game));
    icon.play("static");
    return true;
}

bool IfContinue::readLastLevel() {
    const std::string game = core::store().get(key::kLastGame);
    const std::string place = core::store().get(key::kLastLevel);
    m_game = globalData().getGameIndexByName(game);
    const auto last = rewards::LastLevel::parse(place);
    // A place that cannot be parsed skips the lookup and ends in the same null as an unknown
    // package.
    const PackageInfo* package = last ? globalData().getPackInfo(m_game, last->mode, last->package) : nullptr;
    // Levels count from 0, so a package of 20 accepts 0 to 19.
    if (!package || last->level >= package->levelCount) {
        Log::warning("There is no level \"{}\" of a game \"{}\" to continue", place, game);
        return false;
    }
    m_last = *last;
    return true;
}

void IfContinue::onYes() {
    close();
    if (m_gotoLastGame) m_gotoLastGame(m_game, m_last.mode, m_last.package, m_last.level);
    // The ad is offered last, once the callback has been given the level.
    sdkTool().offerBigAd(platform::AdPlace::Continue);
}

}  // namespace game_ui
