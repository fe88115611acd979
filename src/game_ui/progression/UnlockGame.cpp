/*
 * Announces an opened game and offers to go straight to it. `UpdateContent` keeps the lock id,
 * from which the picture, the reported events and the game to start are all derived. Ok reports
 * "Play" and posts the game's name, while a dismissal reports "Exit" and posts nothing here.
 */
#include "game_ui/progression/UnlockGame.h"

#include <fmt/core.h>

#include "core/data/ConfigTables.h"
#include "core/progress/LockIds.h"
#include "core/state/Messages.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/progression/LockDialog.h"
#include "game_ui/progression/LockPictures.h"
#include "platform/MySdkTool.h"

namespace game_ui {

void UnlockGame::show(int lockId) {
    if (UnlockGame* dialog = runningScene().addChild(engine::make<UnlockGame>(), LockDialog::kZOrder)) {
        dialog->UpdateContent(lockId);
    }
}

bool UnlockGame::init() {
    if (!open({.layout = "beta3/Layer_unlockLevel.csb",
               .layer = "UnlockGame",
               .back = msg::kUnlockGameBack,
               .dismissSound = Sfx::Button})) {
        return false;
    }
    onTap("ok", [this] { okCallBackFunc(); });
    return true;
}

void UnlockGame::UpdateContent(int lockId) {
    const GameLockData* lock = findRow(g_mapGameLockData, lockId);
    // An id without a row leaves the layout unfilled and `m_lockId` unchanged.
    if (!lock) return;
    m_lockId = lockId;

    engine::Node& holder = get("Node_game");
    engine::Skeleton* light = holder.addChild(engine::Skeleton::create("animation/light.skel"));
    light->play("appear");
    // Queued, so it follows once "appear" has played.
    light->queue("standby", true);
    holder.addChild(createGamePicture(core::gameNameOfLock(lockId)));
    setTextKey(get("text_name"), lock->nameKey);
}

void UnlockGame::dismiss() {
    close([this] { reportButton("Exit"); });
}

void UnlockGame::okCallBackFunc() {
    reportButton("Play");
    // The name is worked out before the close and captured by value, so the callback needs nothing
    // from the dialog.
    close([game = core::gameNameOfLock(m_lockId)] { engine::notify(msg::kUnlockGameGotoStart, game); });
}

void UnlockGame::reportButton(std::string_view button) const {
    if (const GameLockData* lock = findRow(g_mapGameLockData, m_lockId)) {
        // An event label of "Flow" and the button "Exit" give "Button_1:UnlockGame_Flow_Exit".
        sdkTool().myGameAnalyticsEvent(fmt::format("Button_1:UnlockGame_{}_{}", lock->eventLabel, button));
    }
}

}  // namespace game_ui
