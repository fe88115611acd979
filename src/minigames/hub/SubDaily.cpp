/*
 * Pays the hub's daily coins whichever way the dialog is left, since both buttons and dismiss lead
 * to msgBack. It writes to the store first, then closes, and runs the callback when the closing is
 * over.
 */
#include "minigames/hub/SubDaily.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/StoredDate.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"

namespace game_ui {

bool SubDaily::init() {
    if (!open({.layout = "subUI/Sub_daily.csb",
               .layer = "SubDaily",
               .back = msg::kSubDailyBack,
               .dismissSound = std::nullopt})) {
        return false;
    }
    onTap("ok",
          [this] {
              core::play(Sfx::EarnOk);
              core::play(Sfx::EarnOut);
              msgBack();
          },
          {.sound = std::nullopt});
    onTap("close",
          [this] {
              core::play(Sfx::Close);
              core::play(Sfx::EarnOut);
              msgBack();
          },
          {.sound = std::nullopt});
    return true;
}

void SubDaily::msgBack() {
    // A second tap during the closing stops here, so one dialog pays once.
    if (isClosing()) return;
    // A kill during the closing must not lose the coins, nor give them twice.
    core::store().transaction([] {
        core::storeToday(key::kHubCoinsClosed);
        core::store().add(key::kCoins, kCoins);
    });
    close([this] {
        const UIGlobalData& global = globalData();
        // With the list in front and no shop open, the callback alone deals with the new coins;
        // otherwise a message tells the purse.
        const bool homeInFront = global.m_ifListFront && !global.m_ifShopOpen;
        if (m_closeFunc) m_closeFunc(kCoins);
        if (!homeInFront) engine::notify(msg::kUpdateGameCoins);
        // The start pop-ups come after the callback, and not before a level has been passed.
        if (homeInFront && globalData().getAllPassLevel() > 0) globalData().showStartLayerPop();
    });
}

}  // namespace game_ui
