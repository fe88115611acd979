/*
 * Takes a name and a number, has a remote service judge them, and stores a pass before the
 * player's age decides what comes next. `setType` starts it with either the form or the closed
 * notice. The form stays in `m_form` through explanations and refused attempts, and goes once a
 * pass is followed by the notice for minors. While a request is out, `m_awaitingReply` stills the
 * form's buttons and the global `m_ifClick` holds back input elsewhere, such as the back key.
 */
#include "game_ui/dialogs/identity/CheckIDLayer.h"

#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/EditBox.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/dialogs/WaysOut.h"
#include "game_ui/net/HttpHelper.h"
#include "game_ui/net/json/Json.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using engine::EditBox;
using engine::Widget;
using identity::Outcome;

constexpr core::TextSetting kHost{"identity.host", ""};
constexpr core::TextSetting kToken{"identity.token", "Rm4TqzPLe8WcnHy2BsVoK"};
/// A name and a number that pass without a request, and the identity that is then stored.
constexpr core::TextSetting kTestName{"identity.test_name", ""};
constexpr core::TextSetting kTestNumber{"identity.test_number", ""};
constexpr core::TextSetting kTestIdentity{"identity.test_identity", ""};

constexpr int kFieldLength = 18;
constexpr Tap kPlainTap{.sound = std::nullopt, .guarded = false};

bool isTestPair(const std::string& name, const std::string& number) {
    return !name.empty() && !number.empty() && name == kTestName.get() && number == kTestNumber.get();
}

// One transaction covers both values, so the checked flag is not written apart from the number it
// belongs to.
void storePass(const std::string& maskedNumber) {
    core::store().transaction([&] {
        core::store().set(key::kIdentityNumber, maskedNumber);
        core::store().set(key::kIdentityChecked, true);
    });
}

}  // namespace

bool CheckIDLayer::init() {
    build({.layer = "CheckIDLayer"});
    return true;
}

void CheckIDLayer::setType(Type type) {
    if (type == Type::Input) createInputNode();
    if (type == Type::Closed) createCheck5Node();
}

engine::Node& CheckIDLayer::showDialog(const std::string& layout) {
    Node& dialog = addLayout(layout);
    engine::Timeline::create(dialog)->play("open");
    return dialog;
}

void CheckIDLayer::createInputNode() {
    m_form = &showDialog("cnRes/cn_id_check_1.csb");
    for (const auto& [name, hint] : {std::pair{"name", "check_cn_id_name"}, {"number", "check_cn_id_num"}}) {
        auto& field = m_form->get<EditBox>(name);
        field.setMaxLength(kFieldLength);
        field.setPlaceholder(localized(hint));
    }
    // A pending request blocks both buttons: a second tap can neither send the form again nor hide
    // it behind the explanation before the reply comes.
    const auto idle = [this] { return takesTaps() && !m_awaitingReply; };
    bindTap(
        m_form->get<Widget>("videoBtn"), [this] { submit(); }, {.sound = Sfx::Close}, idle);
    bindTap(
        m_form->get<Widget>("closeBtn"), [this] { explainWhy(); }, {.sound = Sfx::Close}, idle);
}

void CheckIDLayer::createCheck5Node() {
    onTap(showDialog("cnRes/cn_id_check_5.csb").get<Widget>("closeBtn"), quitGame, kPlainTap);
}

void CheckIDLayer::explainWhy() {
    // The form is hidden, not removed, so what the player has typed is still there on the way
    // back.
    m_form->setVisible(false);
    Node& prompt = showDialog("cnRes/cn_id_check_2.csb");
    const auto backToForm = [this, &prompt] {
        prompt.removeFromParent();
        m_form->setVisible(true);
    };
    onTap(prompt.get<Widget>("videoBtn"), backToForm, kPlainTap);
}

void CheckIDLayer::submit() {
    const std::string name = m_form->get<EditBox>("name").text();
    const std::string number = m_form->get<EditBox>("number").text();
    if (isTestPair(name, number)) {
        storePass(identity::masked(kTestIdentity.get()));
        return removeFromParent();
    }
    // The length is counted in bytes, and a wrong one is refused here without a request. Whether
    // the characters make a valid number is left to the service.
    if (name.empty() || number.size() != identity::kNumberLength) return checkTip(Outcome::Refused);
    const std::string url = identity::serviceUrl(kHost.get());
    if (url.empty()) return checkTip(Outcome::ServiceFailed);

    // Both locks are set before the request is posted. If they were set after it, an answer
    // delivered during `post` would be overwritten and the input would stay locked.
    globalData().m_ifClick = false;
    m_awaitingReply = true;
    // The layer may be gone when the answer comes, so it is held weakly, while the global lock is
    // lifted in either case. The callback keeps the masked number and not the full one.
    const auto answer = [layer = engine::Weak(this), kept = identity::masked(number)](
                            int, const rapidjson::Document* reply) {
        globalData().m_ifClick = true;
        if (layer) layer->onReply(identity::judgeReply(reply), kept);
    };
    HttpHelper::getInstance()->post(url, {{"game", "tessarine"}, {"idNum", number}, {"name", name}},
                                    {"token:" + kToken.get()}, answer);
}

void CheckIDLayer::onReply(Outcome outcome, const std::string& maskedNumber) {
    // Cleared before the outcome is looked at, so that a refused player can correct the form and
    // submit again.
    m_awaitingReply = false;
    if (outcome != Outcome::Passed) return checkTip(outcome);
    storePass(maskedNumber);
    successCallBackFunc();
}

void CheckIDLayer::successCallBackFunc() {
    if (sdkTool().checkPlayerAge() == platform::AgeBucket::Adult) return removeFromParent();
    // `m_form` must not be used from here on. The handlers of the notice below do without it.
    m_form->removeFromParent();

    Node& notice = showDialog("cnRes/cn_id_check_4.csb");
    const auto enter = [this] {
        engine::notify(msg::kYoungPlayerCnEnter);
        removeFromParent();
    };
    onTap(notice.get<Widget>("videoBtn"), enter, kPlainTap);
    onTap(notice.get<Widget>("closeBtn"), quitGame, kPlainTap);
    // One way on remains: a minor who may play now loses the quit button, and one who may not
    // loses the enter button.
    notice.get<Node>(sdkTool().checkYoungPlayerCNEnter() ? "closeBtn" : "videoBtn").setVisible(false);
}

void CheckIDLayer::checkTip(Outcome outcome) {
    showFloatingTip(*this, outcome == Outcome::Refused ? "check_cn_id_tip_2" : "check_cn_id_tip_3");
}

}  // namespace game_ui
