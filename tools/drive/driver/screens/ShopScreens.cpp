/*
 * Pairs each shop screen's name with a function that brings the running game to it. The openers
 * that need special state write it into the shared store and global data first and only then add
 * the layer. Nothing here puts that state back.
 */
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/shop/ChristmasShow.h"
#include "game_ui/shop/PackOffer.h"
#include "game_ui/shop/ShopLayer.h"
#include "game_ui/shop/ThemeLayer.h"
#include "game_ui/shop/ThemeTip.h"

namespace drive {
namespace {

using namespace game_ui;

void openShop(Driver& game) {
    // addChild hands back the layer it was given, so otherToShop runs on a shop that is already
    // part of the main layer.
    game.mainLayer().addChild(ShopLayer::create(), 10)->otherToShop();
}

void offerStarterPack() {
    core::store().set(key::kNewPlayerBoxOnOffer, true);
    globalData().checktime_newplayerbox(UIGlobalData::getCurTime_sec());
}

void openStarterPack(Driver& game) {
    // The offer is made before the layer that presents it is created.
    offerStarterPack();
    openOverHome<NewPlayerBoxLayer>(game);
}

void openShopWithOffers(Driver& game) {
    core::store().set(key::kCoins, 12345);
    core::store().set(key::kChristmasState, key::kEventShown);
    core::store().set(key::kHalloweenState, key::kEventShown);
    // Coins, both event states and the pack are all set before openShop creates the layer.
    offerStarterPack();
    // No videos are left today, so the row says to come back tomorrow, and the day's check keeps it so.
    core::store().set(key::kVideosLeftToday, 0);
    globalData().m_ifVideoBtAllowed = false;
    openShop(game);
}

void openLockedThemes(Driver& game) {
    // The theme joins the preview set before the layer exists; the list is then scrolled to its
    // far end.
    globalData().m_previewThemes.insert(static_cast<int>(Theme::Spring));
    game.mainLayer().addChild(ThemeLayer::create(), 10)->get<engine::ScrollView>("scrollview").scrollToPercent(100);
}

const ScreenList kScreens{
    {"shop-coins", openShop},
    {"shop-offers", openShopWithOffers},
    {"shop-starter-pack", openStarterPack},
    {"shop-christmas-pack", openOverHome<ChristmasTip>},
    {"shop-halloween-pack", openOverHome<HalloweenGift>},
    {"shop-santa", openOverHome<ChristmasShow>, 1.9f},
    {"shop-themes", openOverHome<ThemeLayer>},
    {"shop-themes-locked", openLockedThemes},
    {"shop-theme-tip", openOverHome<ThemeTip>},
};

}  // namespace
}  // namespace drive
