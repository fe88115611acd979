/*
 * Builds game icons and package cards as loose nodes for the caller to attach, and fills the table
 * that sets a cost against what the player holds. The card contains the game icon. `showCost`
 * reads the balance at the moment of the call, so it has to be called again after a change.
 */
#include "game_ui/progression/LockPictures.h"

#include <fmt/core.h>

#include "core/data/ConfigRecords.h"
#include "core/progress/PackageColors.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/layout/Layout.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {

engine::Ref<engine::Node> createGamePicture(std::string_view game) {
    const engine::Ref<engine::Skeleton> icon = engine::Skeleton::create("animation/game.skel");
    icon->setSkin(game);
    return icon;
}

engine::Ref<engine::Node> createPackagePicture(std::string_view game, int mode, int package) {
    const engine::Ref<engine::Node> card = engine::loadLayout("beta3/lock_package.csb");
    card->setAnchor({0.5f, 0.5f});
    card->setPosition(0, 0);
    card->get("game").addChild(createGamePicture(game));
    if (const PackageInfo* info = core::LevelProgress::getPackInfo(game, mode, package)) {
        // The colour depends only on whether the mode is the classic one, so all other modes count
        // alike here.
        setFixedColor(card->get("xb_mode_bg"), core::cardColor(game, mode != kClassicMode, package));
        setTextKey(card->get("txt_name"), info->nameKey);
        // Levels passed over levels in the package: 12 of 150 reads "12/150".
        setFixedText(
            card->get("text"),
            fmt::format("{}/{}", core::LevelProgress::getGamePassLevelNew(game, mode, package), info->levelCount));
    }
    return card;
}

void showCost(engine::Node& dialog, Currency currency, int needed) {
    const bool coins = currency == Currency::Coins;
    const int held = coins ? core::store().get(key::kCoins) : globalData().m_playerLevel;
    setTextKey(dialog.get("cost/text"), coins ? "Layer_lockGame_need" : "lock_need2");
    setTextKey(dialog.get("cost/text_have"), coins ? "Layer_lockGame_have" : "Layer_lockGame_haveLevel");
    setFixedText(dialog.get("cost/num_need"), std::to_string(needed));
    setFixedText(dialog.get("cost/num_have"), std::to_string(held));
    // Both holders carry a coin and a level picture. Setting each of them every time lets a dialog
    // switch currency.
    for (const char* icon : {"cost/Image_need", "cost/Image_have"}) {
        engine::Node& holder = dialog.get(icon);
        holder.get("coin").setVisible(coins);
        holder.get("level").setVisible(!coins);
    }
}

}  // namespace game_ui
