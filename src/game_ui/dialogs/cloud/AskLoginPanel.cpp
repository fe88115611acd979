/*
 * Offers a login, adapts its text to the state of the login reward, and remembers in the save that
 * it has been closed or refused.
 */
#include "game_ui/dialogs/cloud/AskLoginPanel.h"

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/common/Dressing.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr Key<bool> kWasClosedBefore{"id_62"};

}  // namespace

bool AskLoginPanel::init() {
    if (!open({.layout = "beta3.1/loginFB.csb", .dismissSound = Sfx::Button})) return false;
    const int reward = core::store().get(key::kLoginReward);
    // Once the reward is paid the panel still invites, but no longer promises the bonus.
    if (reward == key::kLoginRewardPaid) {
        setTextKey(get<Node>("text"), "fblogin_3");
        get<Node>("bouns").setVisible(false);
    }
    onTap("yesBt", [this] { logIn(); });
    onTap("notBt", [this] {
        // Only an explicit refusal clears this flag; `dismiss` alone leaves it as it is.
        core::store().set(key::kLoginPromptAllowed, false);
        dismiss();
    });
    if (reward == key::kLoginRewardNone) sdkTool().myGameAnalyticsEvent("FaceBook:Login_Logout:Tips_Show");
    return true;
}

void AskLoginPanel::dismiss() {
    core::store().set(kWasClosedBefore, true);
    close();
}

void AskLoginPanel::logIn() {
    MySdkTool& sdk = sdkTool();
    // Has to be read before `dismiss` below sets the flag, or the first-show event would never be
    // sent.
    if (!core::store().get(kWasClosedBefore)) sdk.myGameAnalyticsEvent("FaceBook:Login_Logout:Tips_Login_FirstShow");
    sdk.myTGAEvent("gga_facebook_login");
    sdk.myGameAnalyticsEvent("FaceBook:Login_Logout:Tips_Login");
    sdk.myLoginFB(platform::LoginPlace::CloudTip);
    dismiss();
}

}  // namespace game_ui
