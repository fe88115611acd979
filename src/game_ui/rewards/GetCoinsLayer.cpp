/*
 * Shows an amount of coins, with an optional count-down copied each frame from another text. init
 * opens the popup with the count-down on, and show turns it off again for callers that need just
 * the amount. The number's width and the coin's place are recomputed from the amount whenever it
 * is set.
 */
#include "game_ui/rewards/GetCoinsLayer.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/graphics/Label.h"

namespace game_ui {
namespace {

/// The room for the amount while the coin stands where the layout puts it.
constexpr float kNumberWidth = 150;

// Three digits move the coin by 40 and four by 90; other amounts keep the layout's place. For 250
// the number may be 150 + 2 * 40 = 230 wide.
float coinShift(int coins) {
    if (coins < 100 || coins >= 10000) return 0;
    return coins < 1000 ? 40 : 90;
}

}  // namespace

void GetCoinsLayer::show(int coins, Callback closed) {
    GetCoinsLayer* popup = runningScene().addChild(create(), kZOrder);
    // When the popup could not be added, the callback runs at once, so a caller waiting for it is
    // not left hanging.
    if (!popup) {
        if (closed) closed();
        return;
    }
    popup->setCoins(coins);
    popup->setShowCountDown(false);
    popup->setCloseFunc(std::move(closed));
}

bool GetCoinsLayer::init() {
    if (!open({.layout = "gameUI/get_coins_Layer.csb", .layer = "GetCoinsLayer", .back = msg::kGetCoinBack}))
        return false;
    onTap("ok", [this] { dismiss(); }, {.sound = Sfx::EarnOk});
    // Kept from the layout so that each setCoins shifts from the same place and repeated calls do
    // not add up.
    m_coinRestX = get("coin_2").position().x;
    setShowCountDown(true);
    core::play(Sfx::EarnIn);
    return true;
}

void GetCoinsLayer::setCoins(int coins) {
    m_coins = coins;
    auto& number = get<engine::Label>("num");
    number.setMaxWidth(kNumberWidth + 2 * coinShift(coins));
    number.setText(std::to_string(coins));
    get("coin_2").setPositionX(m_coinRestX + coinShift(coins));
}

void GetCoinsLayer::setCoins(int coins, engine::Label* countDownSource) {
    m_countDownSource = countDownSource;
    setCoins(coins);
}

void GetCoinsLayer::setShowCountDown(bool show) {
    get("time").setVisible(show);
    get("text").setVisible(show);
    setUpdating(show);
}

void GetCoinsLayer::update(float /*seconds*/) {
    // The source is held weakly: if none was given or it has gone, the shop video's text takes
    // over.
    get<engine::Label>("time").setText(m_countDownSource ? m_countDownSource->text()
                                                         : globalData().m_shopVideoCountDownText);
}

void GetCoinsLayer::dismiss() {
    core::play(Sfx::EarnOut);
    close([this] {
        if (m_closeFuncCoins) m_closeFuncCoins(m_coins);
    });
}

}  // namespace game_ui
