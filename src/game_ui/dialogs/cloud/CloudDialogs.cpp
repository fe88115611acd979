/*
 * Builds the three dialogs of the cloud flow and passes the player's answer to a callback. They
 * decide nothing about the saves: `CloudState.cpp` supplies the callbacks and moves the flow on.
 * The choice and the confirmation share `showSave`, which takes local figures from the store and
 * cloud figures from the metadata.
 */
#include "game_ui/dialogs/cloud/CloudDialogs.h"

#include <fmt/core.h>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {
namespace {

// A level of 12 is shown as "lv 12", an unknown one as "lv ?".
std::string figure(int value) {
    return value == CloudMetadata::kUnknown ? "?" : std::to_string(value);
}

void showSave(SaveSide side, const CloudMetadata& cloud, engine::Node& level, engine::Node& coins) {
    const bool local = side == SaveSide::Local;
    setFixedText(level, "lv " + figure(local ? core::store().get(key::kPlayerLevel) : cloud.level));
    setFixedText(coins, figure(local ? core::store().get(key::kCoins) : cloud.coins));
}

}  // namespace

bool CloudErrorDialog::init() {
    if (!open({.layout = "beta3.1/net_error.csb", .setsClickWhenClosed = false, .dismissSound = Sfx::Button}))
        return false;
    setTextKey(get<Node>("text"), m_textKey);
    onTap("ok", [this] { dismiss(); });
    return true;
}

void CloudErrorDialog::backTodoFunc() {
    // Ignores the back key while the dialog takes no taps, so that `m_dismissed` is not run again
    // during closing.
    if (takesTaps()) onBack();
}

void CloudErrorDialog::dismiss() {
    close();
    m_dismissed();
}

bool CloudChoiceDialog::init() {
    if (!open({.layout = "beta3.1/cloudChoose.csb"})) return false;
    showSave(SaveSide::Cloud, m_cloud, get<Node>("clv"), get<Node>("ccoins"));
    showSave(SaveSide::Local, m_cloud, get<Node>("llv"), get<Node>("lcoins"));
    // Only the texts change for a damaged copy. The cloud button still reports `SaveSide::Cloud`,
    // and the receiver of the callback reads that as putting the choice off.
    if (m_cloud.damaged) {
        setTextKey(get<Node>("text"), "cloud_damaged");
        setTextKey(get<Node>("text_c2"), "cloud_damaged_box");
        setTextKey(get<Node>("cloudBt/label"), "cloud_later");
    }
    onTap("cloudBt", [this] { pick(SaveSide::Cloud); });
    onTap("localBt", [this] { pick(SaveSide::Local); });
    return true;
}

void CloudChoiceDialog::pick(SaveSide side) {
    closeAtOnce([this, side] { m_picked(side); });
}

bool CloudConfirmDialog::init() {
    // What follows may be opening by the time this has closed.
    if (!open({.layout = "beta3.1/sureCloud.csb", .setsClickWhenClosed = false})) return false;
    get<Node>(m_side == SaveSide::Cloud ? "local" : "cloud").setVisible(false);
    // The same two nodes serve either side; the heading of the side not picked is hidden above.
    showSave(m_side, m_cloud, get<Node>("llv"), get<Node>("lcoins"));
    onTap("yesBt", [this] {
        close();
        m_answered(true);
    });
    // A refusal brings the choice dialog back, so this one is closed at once and answers from the
    // callback.
    onTap("noBt", [this] { closeAtOnce([this] { m_answered(false); }); });
    return true;
}

}  // namespace game_ui
