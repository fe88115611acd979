/*
 * Opens the shop or a video offer on the in-game screen, and wires their callbacks to the purse
 * and the video button so that both are brought up to date afterwards. Those callbacks hold
 * `this`, so the object has to outlive what it opens.
 */
#include "frame/hud/ShopDoor.h"

#include "core/sound/SoundManager.h"
#include "frame/Analytics.h"
#include "frame/hud/Purse.h"
#include "frame/hud/VideoButton.h"
#include "game_ui/rewards/HitToVideo.h"
#include "game_ui/rewards/VideoButtons.h"
#include "game_ui/shop/ShopLayer.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

constexpr int kVideoOfferZ = 20;
constexpr int kShopZ = 60;

}  // namespace

ShopDoor::ShopDoor(engine::Node& screen, Purse& purse, VideoButton& video)
    : m_screen(screen), m_purse(purse), m_video(video) {}

void ShopDoor::addCoinsCallBackFunc() {
    gotoShop();
    reportButton("Play_AddGold");
    sdkTool().myGameAnalyticsEvent("ShopLayer:Enter_Hint_Play_Coins");
}

void ShopDoor::offerCoins(const std::string& hintEvent) {
    sdkTool().myReachPlacementRewardVideo("hit");
    // Either reason is enough for the shop: videos do not come first, or none is loaded. In the
    // first case the platform is not asked at all.
    if (!game_ui::isVideoFirst() || !sdkTool().myFetchIncentivizedVideo()) {
        gotoShop();
        sdkTool().myGameAnalyticsEvent(hintEvent + "_No_Coins");
        sdkTool().myGameAnalyticsEvent("ShopLayer:Enter_Hint_No_Coins");
        core::play(Sfx::Button);
    } else if (auto* offer = m_screen.addChild(game_ui::HitToVideo::create(), kVideoOfferZ)) {
        offer->setGetCoinsFunc([this](int /*place*/, int before, int added) { m_purse.getCoinsAnim(before, added); },
                               [this] { m_video.shopVideoBackReFresh(); });
        offer->setGotoShop([this] { gotoShop(); });
    }
}

void ShopDoor::gotoShop() {
    const engine::Ref<game_ui::ShopLayer> shop = game_ui::ShopLayer::create();
    if (!shop) return;
    shop->otherToShop();
    // The shop may have changed both the balance and whether videos are allowed, so both are read
    // again.
    shop->setShopBackFunc([this] {
        m_purse.upDateCoins();
        m_video.checkShowVideoBt();
    });
    shop->setReFreshFunc([this] { m_video.shopVideoBackReFresh(); });
    m_screen.addChild(shop, kShopZ);
}

}  // namespace frame
