/*
 * Offers the device's settings when offline, and reports both the showing and the yes answer to
 * two analytics services.
 */
#include "game_ui/dialogs/NetTip.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

void report(const char* event) {
    sdkTool().myFirebaseEvent(event);
    sdkTool().myTGAEvent(event);
}

}  // namespace

bool NetTip::init() {
    // Reported only after the board has opened, so a failed opening does not count as shown.
    if (!openBoard({.layout = "version7.0/NetCheck.csb", .layer = "NetTip", .back = msg::kNetTipBack})) return false;
    report("Net_Show");
    return true;
}

void NetTip::onYes() {
    close();
    report("Net_Set");
    sdkTool().myGotoSet();
}

void NetTip::onNo() {
    globalData().m_ifNetCheckTip = false;
    close();
}

}  // namespace game_ui
