/*
 * Carries out what the settings rows and switches ask for, as free functions without state of
 * their own. They open pages on the main layer, call the platform through sdkTool, or change the
 * sound and notification settings, and most also report the use. The switches read their starting
 * positions from isSoundOn and areNotificationsOn.
 */
#include "game_ui/settings/SettingActions.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/MainLayer.h"
#include "game_ui/common/ShellButtons.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/settings/DetailsLayer.h"
#include "game_ui/settings/LanguageLayer.h"
#include "game_ui/shop/ThemeLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui::settings {
namespace {

constexpr int kPageDepth = 10;
constexpr int kReminderIds[] = {2001, 2002};

void openPage(const engine::Ref<engine::Node>& page) {
    // Without a main layer the page is not shown, though openThemes and openDetails still report
    // their event.
    if (MainLayer* layer = mainLayer()) layer->addChild(page, kPageDepth);
}

void invite(const std::string& text) {
    missions().triggerTask(ChainType::Share);
    sdkTool().myShareApp(text);
    reportShellButton("Setting_Share");
}

}  // namespace

void loginFunc() {
    MySdkTool& sdk = sdkTool();
    if (sdk.myIsLogIn()) {
        // Nobody is signed out here: the message leaves that to its listeners, and the event is
        // reported at the request, not at the actual sign-out.
        engine::notify(msg::kLogout);
        return sdk.myGameAnalyticsEvent("FaceBook:Login_Logout:Setting_Logout");
    }
    sdk.myLoginFB(platform::LoginPlace::Settings);
    sdk.myGameAnalyticsEvent("FaceBook:Login_Logout:Setting_Login");
    sdk.myTGAEvent("gga_facebook_login");
}

void openLanguages() {
    openPage(LanguageLayer::create());
}

void openThemes() {
    openPage(ThemeLayer::create());
    sdkTool().myGameAnalyticsEvent("Button_1:Setting_Theme");
}

void openDetails() {
    openPage(DetailsLayer::create());
    sdkTool().myGameAnalyticsEvent("Button_1:Setting_Detial");
}

void openPrivacyChoices() {
    sdkTool().openChoiceWeb();
}

void rate() {
    sdkTool().myShowRateApp();
    reportShellButton("Setting_Rate");
}

void share() {
    invite(localized("set_sharestr"));
}

void shareFromRow() {
    // The trailing space is the one difference from share; the mission, the app call and the
    // report are the same.
    invite(localized("set_sharestr") + " ");
}

void sendMail() {
    sdkTool().mySendEmail();
    reportShellButton("Setting_Email");
}

void openSocialPage() {
    sdkTool().myFacebook();
    reportShellButton("Setting_Facebook");
}

bool isSoundOn() {
    return SoundManager::getInstance()->getisSoundOn();
}

void switchSound(bool on) {
    // A drag that ends on the side where it began is reported too, and flips nothing.
    SoundManager& sound = *SoundManager::getInstance();
    if (sound.getisSoundOn() != on) sound.ChangeSoundAndMusic();
    // Comes after the flip, because a click played while the sound is still off would not be
    // heard. Switching off makes no click.
    if (on) core::play(Sfx::Button);
    reportShellButton(on ? "Setting_Sound_ON" : "Setting_Sound_OFF");
}

bool areNotificationsOn() {
    // With the stored choice on but the system's permission missing, the switch starts in the off
    // position.
    return sdkTool().myIsNotificationEnabled() && core::store().get(key::kNotificationsOn);
}

void switchNotifications(bool on) {
    MySdkTool& sdk = sdkTool();
    // The choice is stored even if the system does not permit notifications, so it takes effect as
    // soon as the permission is given.
    core::store().set(key::kNotificationsOn, on);
    reportShellButton(on ? "Setting_Notification_ON" : "Setting_Notification_OFF");
    if (on) {
        // A missing permission sends the player to myGotoSet, but the daily notification is
        // requested either way. Switching off cancels the reminders by their ids.
        if (!sdk.myIsNotificationEnabled()) sdk.myGotoSet();
        sdk.gameDayNotificationNew();
    } else {
        for (const int id : kReminderIds) sdk.myCancelNotificationById(id);
    }
    core::play(Sfx::Button);
}

}  // namespace game_ui::settings
