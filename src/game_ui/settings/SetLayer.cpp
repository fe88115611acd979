/*
 * Builds the settings page section by section and ties each row to a function from SettingActions
 * or WaysOut. Rows are collected in call order and stacked at the end. Most go through link, which
 * lights the row and runs its action after a short delay, while the sound and notification rows
 * carry a switch instead. The account row, where there is one, follows the login messages and
 * polls for the player's name.
 */
#include "game_ui/settings/SetLayer.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/dialogs/WaysOut.h"
#include "game_ui/settings/Rows.h"
#include "game_ui/settings/SettingActions.h"
#include "game_ui/widgets/MyControlSwitch.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using engine::Node;
using engine::Widget;

constexpr char kValueRow[] = "gameUI/set_item_2.csb";
constexpr char kPlainRow[] = "gameUI/set_item_3.csb";
constexpr char kSwitchRow[] = "gameUI/set_item_4.csb";
constexpr char kButtonRow[] = "gameUI/set_item_5.csb";

// The numbers run on within a section and jump at the next: 1 to 7 for the preferences, 10 and 11
// for the social rows, 20 to 23 for the contacts. A tag inserted in the middle shifts those after
// it, up to the next explicit number.
enum RowTag {
    kAccount = 1,
    kLanguage,
    kSound,
    kNotifications,
    kTheme,
    kDetails,
    kPrivacyChoices,
    kRate = 10,
    kInvite,
    kMail = 20,
    kSocialPage,
    kTerms,
    kPrivacyPolicy
};

constexpr float kHighlightSeconds = 0.1f;
constexpr float kNamePollSeconds = 2;
constexpr char kNamePoll[] = "namePoll";

/// A row without an icon of its own keeps the layout's.
void identify(Node& row, int tag, const char* icon) {
    row.setTag(tag);
    if (icon) engine::setPicture(row.get("set_icon"), icon);
}

// The handler is a plain function pointer, so a lambda that captures something cannot be passed
// here.
void addSwitch(Node& row, bool on, void (*changed)(bool)) {
    MyControlSwitch& control =
        *row.get("switchPlace")
             .addChild(MyControlSwitch::create("animation/switch-mask.png", "animation/switch-on.png",
                                               "animation/switch-off.png", "animation/switch-thumb.png"));
    control.setName("switch");
    // The switch reports every set, so it is heard only from here on.
    control.setOn(on);
    control.onChange(changed);
}

// Read once, while the page is built: if one of the three conditions changes later, the row
// neither appears nor disappears until the page is made anew.
bool offersAccount() {
    return globalData().getCanUseCloud() && !sdkTool().isChinaByNet() && !sdkTool().myIsAppleIDAlreadyLogin();
}

}  // namespace

bool SetLayer::init() {
    buildPage({.layout = "gameUI/set_layer.csb", .layer = "SetLayer"});
    Rows rows;
    rows.addSection("set_pre");
    if (offersAccount()) addAccountRow(rows);
    addPreferences(rows);
    rows.addSection("set_social");
    addSocialRows(rows);
    rows.addSection("set_contact");
    addContactRows(rows);
    stackRows(rows.nodes(), Rows::kPitch);

    // Must follow addAccountRow, which sets the pointer it works on. Without an account row it
    // returns at once, here and on later login messages.
    setFBbtState();
    observe(msg::kFbLoginSuccess, [this] { setFBbtState(); });
    observe(msg::kFbSignOut, [this] { fbLogOut(); });
    globalData().m_ifSharePicSaved = false;
    return true;
}

void SetLayer::addAccountRow(Rows& rows) {
    m_accountRow = &rows.add("beta3.1/set_item_logfb.csb", "set_cloud");
    link(*m_accountRow, kAccount, nullptr, settings::loginFunc);
    // The inner button starts the login directly, without the highlight and delay that a tap on
    // the rest of the row goes through.
    onTap(m_accountRow->get<Widget>("login/button"), settings::loginFunc);
}

void SetLayer::addPreferences(Rows& rows) {
    link(rows.add(kValueRow, "set_language"), kLanguage, "uiRes/set_language.png", settings::openLanguages);

    Node& sound = rows.add(kSwitchRow, "set_sound");
    identify(sound, kSound, "uiRes/set_sound.png");
    addSwitch(sound, settings::isSoundOn(), settings::switchSound);

    // Like the sound row, this one gets identify but not link, so its switch is the control that
    // acts and the row itself has no tap handler.
    Node& notifications = rows.add(kSwitchRow, "set_notifications");
    identify(notifications, kNotifications, "uiRes/set_notifications.png");
    addSwitch(notifications, settings::areNotificationsOn(), settings::switchNotifications);

    link(rows.add(kPlainRow, "shop_theme"), kTheme, "uiRes5/set_theme.png", settings::openThemes);
    link(rows.add(kPlainRow, "details_title_1"), kDetails, "uiRes7/set_detail.png", settings::openDetails);
    link(rows.add(kPlainRow, "set_p_s"), kPrivacyChoices, "uiRes/set_choices.png", settings::openPrivacyChoices);
}

void SetLayer::addSocialRows(Rows& rows) {
    Node& rate = rows.add(kButtonRow, "set_fun");
    link(rate, kRate, "uiRes/set_rate.png", settings::rate);
    setTextKey(rate.get("btstr"), "set_rate");
    onTap(rate.get<Widget>("button"), settings::rate);

    Node& invite = rows.add(kButtonRow, "set_friend");
    // Row and button have separate actions here, as the text they send differs slightly.
    link(invite, kInvite, "uiRes/set_invite.png", settings::shareFromRow);
    setTextKey(invite.get("btstr"), "set_share");
    onTap(invite.get<Widget>("button"), settings::share);
}

void SetLayer::addContactRows(Rows& rows) {
    link(rows.add(kPlainRow, "set_email"), kMail, "uiRes/set_mail.png", settings::sendMail);
    link(rows.add(kPlainRow, "set_face"), kSocialPage, nullptr, settings::openSocialPage);
    link(rows.add(kPlainRow, "policy_service"), kTerms, "uiRes/set_terms.png", openTermsOfService);
    link(rows.add(kPlainRow, "policy_po"), kPrivacyPolicy, "uiRes/set_policy.png", openPrivacyPolicy);
}

void SetLayer::link(Node& row, int tag, const char* icon, Action action) {
    identify(row, tag, icon);
    Node& highlight = row.get("set_mask");
    // Two timers of equal length run on different nodes: the highlight switches itself off, and
    // the page runs the action. The lambda holds a reference to the highlight, which is part of
    // the row.
    onTap(row.get<Widget>("root"), [this, &highlight, action] {
        highlight.setVisible(true);
        highlight.after(kHighlightSeconds, [&highlight] { highlight.setVisible(false); });
        // One timer serves all rows, so that of two quick taps only the first acts.
        after(kHighlightSeconds, "shop_mask", action);
    });
}

void SetLayer::setFBbtState() {
    if (!m_accountRow) return;
    const bool loggedIn = sdkTool().myIsLogIn();
    setTextKey(m_accountRow->get("login/btstr"), loggedIn ? "set_signout" : "set_login");
    // The title goes back to the general one first, so a signed-out player's name does not linger.
    // getFBUserName may replace it again before this method ends.
    setTextKey(m_accountRow->get("title"), "set_cloud");
    if (!loggedIn) return cancel(kNamePoll);
    // The name may come some time after the login, so it is asked for every 2 seconds. The timer
    // starts before the direct call below, because that call cancels it when the name is already
    // there; in the reverse order the poll would run once more for nothing.
    every(kNamePollSeconds, kNamePoll, [this] { getFBUserName(); });
    getFBUserName();
}

// An empty name means that none is known yet and lets the poll go on; any other answer ends it.
// The row is used without a null check, as setFBbtState returns before calling or scheduling this
// when there is none.
void SetLayer::getFBUserName() {
    const std::string name = sdkTool().myGetFaceBookName();
    if (name.empty()) return;
    cancel(kNamePoll);
    // A platform that keeps the name to itself gives a blank, which would leave the row without a title.
    if (name != " ") setFixedText(m_accountRow->get("title"), name);
}

// The page's own row is brought up to date before others hear of the sign-out.
void SetLayer::fbLogOut() {
    setFBbtState();
    engine::notify(msg::kRefreshSetLayer);
}

}  // namespace game_ui
