/*
 * Keeps the cloud button's picture and its tip in step with the login state, which is read once at
 * construction and then followed through two notices. A tap on the button or on the tip runs the
 * same handler, which either asks for a logout or starts a login.
 */
#include "game_ui/home/LoginButton.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/scene/Notifications.h"
#include "game_ui/home/TopLayer.h"
#include "game_ui/selection/LayoutPart.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr Key<bool> kLoginTipAllowed{"id_47", true};
constexpr char kTipName[] = "loginTip";

}  // namespace

LoginButton::LoginButton(TopLayer& bar) : m_bar(bar), m_button(bar.get("fb/1")) {
    bar.onTap("fb/1", [this] { fbfunc(); });
    setFbBtState(sdkTool().myIsLogIn());
    observe(msg::kFbLoginSuccess, [this] { setFbBtState(true); });
    observe(msg::kFbSignOut, [this] { setFbBtState(false); });
}

void LoginButton::setFbBtState(bool loggedIn) {
    if (!globalData().getCanUseCloud()) return;
    engine::setPicture(m_button.get("icon"), loggedIn ? "uiRes5/zy_user.png" : "uiRes5/zy_cloud.png");
    // Goes in either state, so that a second signed-out notice cannot leave two tips under one
    // name.
    m_button.removeChild(kTipName);
    if (!loggedIn && core::store().get(kLoginTipAllowed)) createLoginTip();
}

void LoginButton::createLoginTip() {
    engine::Widget* tip = m_button.addChild(selection::loadPart("beta3.1/loginTip.csb"));
    tip->setName(kTipName);
    m_bar.onTap(*tip, [this] { fbfunc(); });
    if (core::store().get(key::kLoginReward) != key::kLoginRewardPaid) return;
    tip->get("am/coins").setVisible(false);
    tip->get("am/title").setPositionY(0);
}

void LoginButton::fbfunc() {
    MySdkTool& sdk = sdkTool();
    if (sdk.myIsLogIn()) {
        engine::notify(msg::kLogout);
        return sdk.myGameAnalyticsEvent("FaceBook:Login_Logout:Home_Logout");
    }
    // Stored before the login starts, whatever its outcome: a later sign-out then changes the
    // picture back but brings no tip.
    core::store().set(kLoginTipAllowed, false);
    m_button.removeChild(kTipName);
    sdk.myGameAnalyticsEvent("FaceBook:Login_Logout:Home_Login");
    sdk.myLoginFB(platform::LoginPlace::Home);
    sdk.myTGAEvent("gga_facebook_login");
}

}  // namespace game_ui
