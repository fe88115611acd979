/*
 * Shows what a locked package costs and lets the player pay, try it or look up the level it needs.
 * The layout and bindings from init must be in place before UpdateContent sets the subject and
 * fills them in. The ok button then buys a coin lock or opens the level panel for other kinds.
 * While the dialog is open, a change of coins redraws the cost, and unlocking everything closes
 * it.
 */
#include "game_ui/progression/LockGame.h"

#include "core/state/Messages.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LevelPanel.h"
#include "game_ui/progression/LockPictures.h"
#include "game_ui/progression/rules/LockRules.h"

namespace game_ui {

void LockGame::show(int game, int mode, int package, LockGameType type) {
    if (!admits(game, mode, package)) return;
    if (LockGame* dialog = runningScene().addChild(engine::make<LockGame>(), kZOrder)) {
        dialog->UpdateContent(game, mode, package, type);
    }
}

bool LockGame::init() {
    const Spec spec{.layout = "beta3/Layer_lockGame.csb", .layer = "LockGame", .back = msg::kLockGameBack};
    if (!openDialog(spec, {platform::AdPlace::Package, msg::kTryPackageEx})) return false;
    onTap("ok", [this] { okCallBackFunc(); });
    observe(msg::kShopCoinsUpdate, [this] { coinsUpdate(); });
    observe(msg::kUnlockAllExtension, [this] { close(); });
    return true;
}

void LockGame::UpdateContent(int game, int mode, int package, LockGameType type) {
    setSubject(game, mode, package);
    // A type of Trial alone offers no video here; it takes UnlockOrTrial and a package with a
    // video trial.
    const bool trial = lock() && type == LockGameType::UnlockOrTrial && packageHasTrial();
    offerTrial(trial, coinPrice());
    // With no video button beside it, "ok" moves to the middle of the board. This comes before the
    // check for a record, so it holds without one too.
    if (!trial) get("ok").setPositionX(get("board").size().width / 2);
    if (!lock()) return;

    showPicture(LockRules::isGameInHome(mode, package));
    coinsUpdate();
    if (lock()->lockKind != GameLockData::kByCoins) setTextKey(get("ok/Text_ok"), "Layer_lockGame_how");
}

void LockGame::okCallBackFunc() {
    // Without a record there is nothing to sell, so the button simply closes the dialog.
    if (!lock()) return close();
    if (lock()->lockKind == GameLockData::kByCoins) {
        // The result can be ignored: on success the dialog has closed, and with too few coins the
        // shop is opened over it.
        buy(lock()->needValue);
    } else {
        runningScene().addChild(LevelPanel::create(), kZOrder);
    }
}

void LockGame::coinsUpdate() {
    if (!lock()) return;
    // The same field holds coins or a level, depending on the lock's kind, so the currency must be
    // chosen with it.
    showCost(root(), lock()->lockKind == GameLockData::kByCoins ? Currency::Coins : Currency::Levels,
             lock()->needValue);
}

}  // namespace game_ui
