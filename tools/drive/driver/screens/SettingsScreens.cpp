/*
 * Registers the pictures of the settings page, the cloud save and the general dialogs. Settings
 * are reached by taps, while most dialogs are made directly by `show`, which returns them so that
 * an opener can choose their state. For the cloud, `cloudAnswers` plays the part of the server by
 * writing the answer into `sdkTool()`, and the entries differ in what that answer says.
 */
#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "drive/driver/screens/Screens.h"
#include "engine/scene/Notifications.h"
#include "game_ui/dialogs/DeleteDataLayer.h"
#include "game_ui/dialogs/ExitLayer.h"
#include "game_ui/dialogs/NetTip.h"
#include "game_ui/dialogs/News.h"
#include "game_ui/dialogs/PrivacyPolicy.h"
#include "game_ui/dialogs/RankLayer.h"
#include "game_ui/dialogs/RateStars.h"
#include "game_ui/dialogs/SaveTroubleTip.h"
#include "game_ui/dialogs/cloud/CloudDataManager.h"
#include "game_ui/dialogs/cloud/InfoboxUpdate.h"
#include "game_ui/dialogs/identity/CheckIDLayer.h"
#include "platform/MySdkTool.h"

namespace drive {
namespace {

using namespace game_ui;

constexpr int kInFront = 100;

// Returns the dialog once it is on the layer, so that a caller can go on to set its state. It also
// serves as an `open` as it stands, because `std::function<void(Driver&)>` drops the result.
template <class Dialog>
Dialog& show(Driver& game) {
    return *game.mainLayer().addChild(engine::make<Dialog>(), kInFront);
}

bool openSettings(Driver& game) {
    return game.tap("BottomLayer/set/1") && game.waitFor("SetLayer");
}

auto settingsRow(const char* row) {
    // The `&&` works as an `if`: the row is tapped only when the page is open. The pointer is kept
    // uncopied, which suits the string literals given below.
    return [row](Driver& game) { openSettings(game) && game.tap(row); };
}

void scrollToEnd(Driver& game) {
    // Four pulls of 1100 each, from y 500 to 1600.
    for (int i = 0; i < 4; ++i) game.drag({{540, 500}, {540, 1000}, {540, 1600}});
}

/// The flow of a login, to which the cloud answers with `metadata`.
void cloudAnswers(Driver& game, const char* metadata) {
    core::overrideSetting("standin.cloud.silent", "on");
    show<CloudDataManager>(game).setFbLoginState();
    game.wait(0.5f);
    // With null the login stays unanswered, which is the state that "cloud-wait" shows.
    if (!metadata) return;
    // The text goes in before the state, so that it is already there once the answer counts as
    // received.
    sdkTool().m_metadataText = metadata;
    sdkTool().m_metadataState = platform::Answer::Received;
}

void chooseSave(Driver& game) {
    // All values are strings, the numbers too. "cloud-update" sends the same keys with a
    // "cloudversion" of 99 instead of 1.
    cloudAnswers(game, R"({"coin": "2480", "level": "17", "cloudversion": "1"})");
    game.wait(1);
}

/// The tip names where the file is kept. The folder of a test run changes from run to run, so the pictures show the
/// usual one instead, and stay the same from one run to the next.
auto saveTrouble(LoadTrouble::Kind kind, const char* file) {
    return [kind, file](Driver& game) {
        const LoadTrouble trouble{kind, std::string("~/.local/share/zephyrnook/") + file};
        game.mainLayer().addChild(SaveTroubleTip::create(trouble), kInFront);
    };
}

void showInfobox(Driver& game) {
    // Set before the layer is made, so that it can read its text from the start.
    sdkTool().m_infoboxText =
        R"({"1": "A new version is ready!", "2": "It brings three more packages, a wooden theme and many small repairs."})";
    show<InfoboxUpdate>(game);
}

void giveReason(Driver& game) {
    show<RateStars>(game);
    // Walks through the flow one step at a time and stops at the first that fails. The low rating
    // of "star2" is what leads on to the layer that asks for a reason.
    game.waitFor("RateStars") && game.tap("star2") && game.waitFor("RateStarsMail") && game.tap("Node_tip2/Panel");
}

void checkIdentity(Driver& game) {
    show<CheckIDLayer>(game).setType(CheckIDLayer::Type::Input);
    game.wait(1);
}

// Entries that go further reuse a whole opener and add a tap, as "cloud-confirm" does with
// `chooseSave`. "cloud-damaged" sends a coin count that is no number and leaves out the other
// keys.
const ScreenList kScreens{
    {"settings-page", openSettings},
    {"settings-page-end",
     [](Driver& game) {
         if (openSettings(game)) scrollToEnd(game);
     }},
    {"settings-language", settingsRow("SetLayer/#2")},
    {"settings-medals", settingsRow("SetLayer/#6")},
    {"settings-levels",
     [](Driver& game) {
         // A level is solved first, so that the details have some progress to show. The return
         // home is needed because the button for the settings is on the home screen.
         if (!game.level("FLOW", 0, 0, 1) || !game.solve() || !game.home()) return;
         settingsRow("SetLayer/#6")(game);
         if (game.waitFor("DetailsLayer")) game.tap("DetailsLayer/UNROLL/LoadingBar");
     }},

    {"cloud-ask", [](Driver& game) { show<CloudDataManager>(game).setAskLoginFb(); }},
    {"cloud-wait", [](Driver& game) { cloudAnswers(game, nullptr); }},
    {"cloud-choice", chooseSave},
    {"cloud-confirm",
     [](Driver& game) {
         chooseSave(game);
         game.tap("cloudBt");
     }},
    {"cloud-damaged",
     [](Driver& game) {
         cloudAnswers(game, R"({"coin": "?"})");
         game.wait(1);
     }},
    {"cloud-error", [](Driver& game) { show<CloudDataManager>(game).setNetError(); }},
    {"cloud-login-error", [](Driver& game) { show<CloudDataManager>(game).setLoginFbError(); }},
    {"cloud-update", [](Driver& game) { cloudAnswers(game, R"({"coin": "1", "level": "1", "cloudversion": "99"})"); }},

    {"dialogs-quit", show<ExitLayer>},
    {"dialogs-offline", show<NetTip>},
    {"dialogs-delete", show<DeleteDataLayer>},
    {"dialogs-consent", show<PrivacyPolicy>},
    {"dialogs-tracking", [](Driver&) { engine::notify(msg::kAtt); }},
    {"dialogs-rate", show<RateStars>},
    {"dialogs-reason", giveReason},
    {"dialogs-news", show<News>},
    {"dialogs-save-backup", saveTrouble(LoadTrouble::Kind::FromBackup, "Game.dat.damaged")},
    {"dialogs-save-unsaved", saveTrouble(LoadTrouble::Kind::NotSaved, "Game.dat")},
    {"dialogs-save-damaged", saveTrouble(LoadTrouble::Kind::Damaged, "Game.dat.damaged")},
    {"dialogs-save-failing",
     [](Driver& game) {
         game.mainLayer().addChild(SaveTroubleTip::createForFailingSave("~/.local/share/zephyrnook/"), kInFront);
     }},
    {"dialogs-infobox", showInfobox},
    {"dialogs-ranking", [](Driver& game) { game.mainLayer().addChild(engine::make<RankLayer>(20), kInFront); }},
    {"dialogs-identity", checkIdentity},
    {"dialogs-identity-why",
     [](Driver& game) {
         checkIdentity(game);
         game.tap("CheckIDLayer/closeBtn");
     }},
    {"dialogs-identity-closed", [](Driver& game) { show<CheckIDLayer>(game).setType(CheckIDLayer::Type::Closed); }},
};

}  // namespace
}  // namespace drive
