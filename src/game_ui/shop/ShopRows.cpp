/*
 * Makes a shop row by loading the layout for the item's kind and then filling in whatever that
 * kind needs: a price, the coins and bonus of a coin pack, or the animated present and countdown
 * of an offer. The rows come out unconnected to taps; the caller adds those. `showBonus` is used
 * while a coin pack is built and can be called again later, when the advertisements have been
 * removed.
 */
#include "game_ui/shop/ShopRows.h"

#include <fmt/core.h>

#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/layout/Layout.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/shop/Prices.h"

namespace game_ui {
namespace {

using enum shop::ItemKind;

constexpr float kWordGap = 16;

const char* layoutOf(shop::ItemKind kind) {
    switch (kind) {
        case Video: return "gameUI/shop_item_video.csb";
        case NoAds: return "gameUI/shop_item_noads.csb";
        case Coins120:
        case Coins1440: return "gameUI/shop_item_2.csb";
        case Coins660:
        case Coins3120: return "gameUI/shop_item_3.csb";
        case StarterPack: return "beta2.2/shop_item_newplayerbox.csb";
        case Themes: return "version5.0/shop_item_theme.csb";
        case ChristmasPack: return "version5.0/shop_item_christmas.csb";
        case HalloweenPack: return "version7.0/shop_item_halloween.csb";
    }
    return "";
}

// Needs an item with a product, since the amount is looked up by product in the payout table and
// not taken from the kind.
void fillCoinPack(engine::Node& row, const shop::ShopItem& item) {
    engine::Node& amount = row.get("text");
    setFixedText(amount, std::to_string(shop::coinsOf(*item.product)));
    // The width is read after the text is set: an amount 90 wide puts the word at 90 + 16 = 106.
    row.get("textcoins").setPositionX(amount.size().width + kWordGap);
    // The picture's file name contains the kind's enum value, so renumbering the kinds would
    // change which picture is loaded.
    engine::setPicture(row.get("shop_hint"), fmt::format("kit/coins_{}.png", static_cast<int>(item.kind)));
    if (item.kind == Coins3120) setTextKey(row.get("shop_hot/num"), "shop_best");
    // Without a bonus there is no second line of text, so the amount moves to the middle of the
    // row's height.
    if (item.bonusPercent == 0) row.get("amount").setPositionY(row.size().height / 2);
    showBonus(row, item);
}

void dressPresent(engine::Node& row, float speed) {
    auto& present = row.get<engine::Skeleton>("shop_hint");
    present.setSkin(languageSkin());
    present.setTimeScale(speed);
}

/// The text changes, and the row is drawn again, only when the time shown does: once a second.
void followStarterCountDown(engine::Label& text) {
    setFixedText(text, globalData().m_newPlayerBoxCountDownText);
    // The label itself runs this check, so the reference it captures is to the callback's own
    // node.
    text.every(0, "countDown", [&text] {
        const std::string& left = globalData().m_newPlayerBoxCountDownText;
        if (text.text() != left) text.setText(left);
    });
}

}  // namespace

engine::Ref<engine::Node> createShopRow(const shop::ShopItem& item) {
    const engine::Ref<engine::Node> row = engine::loadLayout(layoutOf(item.kind));
    row->get("root").setTag(static_cast<int>(item.kind));
    // An item without a product, or a store that has not answered yet, leaves the text of the
    // layout in place.
    if (const auto price = item.product ? storePrice(*item.product) : std::nullopt)
        setFixedText(row->get("price"), *price);

    // Relies on the coin packs standing together in the enum; a kind placed between them would be
    // filled as a coin pack too.
    if (item.kind >= Coins120 && item.kind <= Coins3120) fillCoinPack(*row, item);
    if (item.kind == ChristmasPack || item.kind == HalloweenPack) dressPresent(*row, 0.5f);
    if (item.kind == StarterPack) {
        dressPresent(*row, 1);
        followStarterCountDown(row->get<engine::Label>("textcoins"));
    }
    return row;
}

// Reads the stored no-ads state at each call, so that state must be written before a row is
// refreshed. Rows with no bonus are left untouched, which lets a caller pass every row.
void showBonus(engine::Node& row, const shop::ShopItem& item) {
    if (item.bonusPercent == 0) return;
    const bool removesAds = !core::store().get(key::kNoAds);
    row.get("noadsIcon").setVisible(removesAds);
    // Each language places the number and its percent sign as it writes them, French with a no-break space.
    setFixedText(row.get("free"),
                 core::fillMarkers(localized(removesAds ? "shop_zs" : "shop_zs_1"), {item.bonusPercent}));
}

}  // namespace game_ui
