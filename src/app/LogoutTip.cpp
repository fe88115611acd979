/*
 * Offers "ok" and "cancel": both close the tip, and "ok" then signs out and announces it.
 */
#include "app/LogoutTip.h"

#include "core/state/Messages.h"
#include "engine/scene/Notifications.h"
#include "platform/MySdkTool.h"

namespace app {

bool LogoutTip::init() {
    if (!open(
            {.layout = "beta3.1/logout.csb", .layer = kName, .back = msg::kLogoutBack, .dismissSound = Sfx::Button})) {
        return false;
    }
    // `GameScene` looks for this name to avoid opening a second tip.
    setName(kName);
    onTap("ok", [this] { signOut(); });
    onTap("cancel", [this] { close(); });
    return true;
}

void LogoutTip::signOut() {
    close();
    sdkTool().mySignOutFB();
    engine::notify(msg::kFbSignOut);
}

}  // namespace app
