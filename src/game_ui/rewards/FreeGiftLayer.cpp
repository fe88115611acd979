/*
 * Leads the player from picking one of three boxes to an optional video, then hands the outcome to
 * the opener. The coins are drawn at the pick, shown once the box has opened, and reported
 * together with whether the video was watched when the dialog has closed. One button serves two
 * turns: it starts the video first and closes the dialog after the reward has arrived.
 */
#include "game_ui/rewards/FreeGiftLayer.h"

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "game_ui/common/Dressing.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr Key<bool> kGiftTakenBefore{"ui_first_get_gift"};

}  // namespace

bool FreeGiftLayer::init() {
    if (!open({.layout = "gameUI/free_gift_item.csb"})) return false;
    m_boxes.attach(root());
    onTap("wtach", [this] { watchCallBackFunc(); }, {.sound = std::nullopt});
    setUpdating(true);
    return true;
}

void FreeGiftLayer::onOpened() {
    m_boxes.allowPick([this](int box) {
        if (isOpen()) freeCallBackFunc(box);
    });
}

void FreeGiftLayer::freeCallBackFunc(int box) {
    // The first gift is drawn by its own rule. The flag is read here but set in dismiss, so a draw
    // whose dialog never finishes closing does not use it up.
    m_nCoins = rewards::drawFreeGiftCoins(!core::store().get(kGiftTakenBefore), Random::shared());
    m_boxes.open(box);
    m_boxes.present(box).onEvent([this, box](const std::string& event) {
        // The dialog may have begun to close while the lid was lifting, in which case nothing more
        // is revealed.
        if (event == "open" && isOpen()) reveal(box);
    });
}

void FreeGiftLayer::reveal(int box) {
    engine::Node& group = m_boxes.group(box);
    setFixedText(group.get("num"), "+" + std::to_string(m_nCoins));
    for (engine::Node* node : {&group.get("gift_hint"), &get("watchads"), &get("wtach")}) node->setVisible(true);
    get("title_2").setVisible(false);
    timeline().play("reveal");
}

void FreeGiftLayer::watchCallBackFunc() {
    if (m_bVideoWatched) {
        core::play(Sfx::Close);
        return dismiss();
    }
    core::play(Sfx::ChestWatch);
    sdkTool().myFetchIncentivizedVideo();
    sdkTool().myShowIncentivizedVideo(platform::VideoRequest::FreeGift, platform::VideoPlace::None);
}

void FreeGiftLayer::update(float /*seconds*/) {
    if (!sdkTool().takeVideoReward(platform::VideoRequest::FreeGift)) return;
    // Set when the reward arrives, not when the video is started, so an abandoned video leaves the
    // button offering another.
    m_bVideoWatched = true;
    setTextKey(get("wtach/label"), "game_fgclaim");
}

void FreeGiftLayer::dismiss() {
    core::play(Sfx::GiftBoxOut);
    close([this] {
        // Without a receiver the gift reaches nobody, so the first-gift flag stays as it was.
        if (!m_getGiftFunc) return;
        core::store().set(kGiftTakenBefore, true);
        m_getGiftFunc(m_bVideoWatched, m_nCoins);
    });
}

}  // namespace game_ui
