/*
 * Puts up a notice for a locked game or package and, once ok is tapped, closes it and opens the
 * dialog that deals with the lock. `UpdateContent` stores the subject and the type as well as
 * filling the layout, and `openNextDialog` later reads both to pick what follows. A subject that
 * `admits` turns down gets no notice.
 */
#include "game_ui/progression/LockGameNews.h"

#include "core/state/Messages.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/progression/LockGame.h"
#include "game_ui/progression/LockGameLevel.h"
#include "game_ui/progression/rules/Locks.h"
#include "platform/MySdkTool.h"

namespace game_ui {

void LockGameNews::show(int game, int mode, int package, LockGameType type) {
    if (!admits(game, mode, package)) return;
    if (LockGameNews* dialog = runningScene().addChild(engine::make<LockGameNews>(), kZOrder)) {
        dialog->UpdateContent(game, mode, package, type);
    }
}

bool LockGameNews::init() {
    const Spec spec{.layout = "beta3/Layer_lockGame_news.csb", .layer = "LockGameNews", .back = msg::kLockGameNewsBack};
    if (!openDialog(spec, {platform::AdPlace::Package, msg::kTryPackage})) return false;
    onTap("ok", [this] { okCallBackFunc(); });
    onTap("cancel", [this] { dismiss(); });
    observe(msg::kExtraBoxTimeout, [this] { showDiscountTag(discount()); });
    return true;
}

void LockGameNews::UpdateContent(int game, int mode, int package, LockGameType type) {
    m_lockType = type;
    setSubject(game, mode, package);
    const bool ownLock = lock() != nullptr;
    // A package without a lock of its own falls back on the lock of its whole game, kept under
    // mode 0 and package 0. `UnlockOrTrial` gets no such fallback.
    if (!ownLock && type != LockGameType::UnlockOrTrial) m_lockId = locks().CombineID(game, 0, 0);
    if (!lock()) return;

    showPicture(!ownLock || LockRules::isGameInHome(mode, package));
    setTextKey(get("text_tounlock"), lock()->nameKey);
    showDiscountTag(discount());

    const bool trial = type == LockGameType::Trial && packageHasTrial();
    offerTrial(trial, coinPrice());
    get("cancel").setVisible(!trial);
    // A trial hides cancel, so ok moves into its place.
    if (trial) get("ok").setPositionX(get("cancel").position().x);
}

void LockGameNews::dismiss() {
    close([] { sdkTool().myGameAnalyticsEvent("Button_1:NewsUnlock_Exit"); });
}

void LockGameNews::okCallBackFunc() {
    sdkTool().myGameAnalyticsEvent("Button_1:NewsUnlock_Unlock");
    close([this] { openNextDialog(); });
}

void LockGameNews::openNextDialog() const {
    // `LockGame` takes a package that has its own lock, and a game with no lock at mode 0 and
    // package 0. Otherwise the lock is the game's, and `LockGameLevel` takes it.
    const bool packageLock =
        !LockRules::isGameInHome(m_mode, m_package) && locks().find(m_gameIndex, m_mode, m_package);
    if (packageLock || !locks().find(m_gameIndex, 0, 0)) {
        LockGame::show(m_gameIndex, m_mode, m_package, LockGameType::Unlock);
    } else if (m_lockType == LockGameType::UnlockOrTrial) {
        LockGameLevel::show(m_gameIndex, m_lockType);
    } else {
        LockGameLevel::show(m_gameIndex, LockGameType::Unlock, true);
    }
}

}  // namespace game_ui
