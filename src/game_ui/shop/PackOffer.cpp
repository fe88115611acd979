/*
 * Drives the three pack popups from one table. openOffer loads the layout, fills in price and
 * coins, and starts a claim; each subclass then adjusts what its offer shows. The buy button
 * merely starts the purchase: Cashier credits it, and the receipt comes back through the claim to
 * onPaid, which closes the popup and calls the callbacks.
 */
#include "game_ui/shop/PackOffer.h"

#include <algorithm>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Label.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/shop/Prices.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using platform::Product;
using shop::ItemKind;

struct Pack {
    ItemKind kind;
    Product product;
    const char* layout;
    const char* layer;
    const char* back;
};

constexpr Pack kPacks[] = {
    {ItemKind::StarterPack, Product::StarterPack, "beta2.2/new_player_box_layer.csb", "NewPlayerBoxLayer",
     msg::kNewPlayerBoxBack},
    {ItemKind::ChristmasPack, Product::ChristmasPack, "version5.0/christmasTip.csb", ChristmasTip::kLayer,
     msg::kChristmasBack},
    {ItemKind::HalloweenPack, Product::HalloweenPack, "version7.0/HalloweenGift.csb", "HalloweenGift",
     msg::kHalloweenBack},
};

}  // namespace

bool PackOffer::openOffer(ItemKind kind) {
    // The result is used without a check for the end, so any kind passed in must have an entry in
    // kPacks.
    const Pack& pack = *std::ranges::find(kPacks, kind, &Pack::kind);
    if (!open({.layout = pack.layout, .layer = pack.layer, .back = pack.back})) return false;

    // If the store has no price yet, the button shows the buy text alone.
    setFixedText(get("ok/label"), localized("sp_buy") + storePrice(pack.product).value_or(""));
    showCoins(shop::coinsOf(pack.product));
    // Holding the pack by reference is sound because kPacks lives as long as the program.
    onTap("ok", [&pack] {
        // It stays clear until the purchase fails or this popup has closed, so that nobody pays twice.
        globalData().m_ifClick = false;
        sdkTool().myPurchase(pack.product);
    });
    onTap("no", [this] { dismiss(); }, {.sound = Sfx::Close});
    m_claim.start([this, kind](const Receipt& receipt) {
        // A refused receipt goes on to older claims. That also holds for one that arrives while
        // this popup is already closing, so onPaid does not run after a dismissal.
        if (receipt.kind != kind || isClosing()) return false;
        onPaid(receipt.coins);
        return true;
    });
    return true;
}

void PackOffer::showCoins(int coins) {
    setFixedText(get("newPLayerBoxm_1/num"), std::to_string(coins));
}

void PackOffer::hideOwnedNoAds() {
    if (!core::store().get(key::kNoAds)) return;
    get("newPLayerBoxNoads_2").setVisible(false);
    get("time_0").setVisible(false);
    get("newPLayerBoxm_1").setPositionX(0);
}

void PackOffer::dismiss() {
    // Closing comes first, so the popup already refuses receipts when the decline callback runs.
    close();
    if (m_declineFunc) m_declineFunc();
}

void PackOffer::onPaid(int coins) {
    close();
    if (m_backFunc) m_backFunc(coins, 1);
    if (m_popBackFunc) m_popBackFunc(coins);
}

bool NewPlayerBoxLayer::init() {
    if (!openOffer(ItemKind::StarterPack)) return false;
    // A player who has bought the end of the advertisements is offered the coins alone.
    hideOwnedNoAds();
    const auto usualPrice = storePrice(Product::Coins1300);
    // The usual price appears only when it is known and differs from the pack's; two equal prices
    // would show no saving.
    if (usualPrice && usualPrice != storePrice(Product::StarterPack)) {
        setFixedText(get("price_1"), *usualPrice);
        get("usual").setVisible(true);
    }
    // Kept so that update need not look the label up by name on every call.
    m_time = &get<engine::Label>("time");
    setUpdating(true);
    return true;
}

void NewPlayerBoxLayer::update(float /*seconds*/) {
    // Drawn again only when the time shown changes.
    const std::string& left = globalData().m_newPlayerBoxCountDownText;
    if (m_time->text() != left) setFixedText(*m_time, left);
}

bool ChristmasTip::init() {
    if (!openOffer(ItemKind::ChristmasPack)) return false;
    hideOwnedNoAds();
    const bool coinsOnly = Cashier::isChristmasCoinsOnly();
    // Records which version is on show, 1 for coins alone and 0 with the games; Cashier goes by it
    // for as long as the offer is open.
    globalData().m_holidayBuyKind = coinsOnly ? 1 : 0;
    if (coinsOnly) {
        // Replaces the amount that openOffer has already written.
        showCoins(shop::coinsOf(Product::ChristmasPack, true));
        engine::Node& games = get("textStr");
        engine::Node& extensions = get("textStr_0");
        games.setVisible(false);
        // With the games' text hidden, the other one moves to the middle of the two places:
        // heights of 40 and -20 would give 10.
        extensions.setPosition((games.position() + extensions.position()) / 2.0f);
    }
    return true;
}

bool HalloweenGift::init() {
    if (!openOffer(ItemKind::HalloweenPack)) return false;
    hideOwnedNoAds();
    return true;
}

void HalloweenGift::dismiss() {
    // A purchase ends in onPaid instead, so the next start pop-up is requested here only after a
    // refusal.
    PackOffer::dismiss();
    globalData().showStartLayerPop();
}

}  // namespace game_ui
