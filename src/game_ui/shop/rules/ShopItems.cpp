/*
 * Holds the shop's tables: which items are listed, and what each purchase result pays. Both work
 * from their arguments alone and read no stored state. The bonus percentages in the list do not
 * enter the payouts, which are totals already.
 */
#include "game_ui/shop/rules/ShopItems.h"

namespace game_ui::shop {

// The order here is the order of the rows. Offers come and go between the fixed items, so the
// position of an item is not constant.
std::vector<ShopItem> shownItems(const Offers& offers) {
    using platform::Product;
    std::vector<ShopItem> items{{ItemKind::Themes}};
    if (offers.christmas) items.push_back({ItemKind::ChristmasPack, Product::ChristmasPack});
    if (offers.halloween) items.push_back({ItemKind::HalloweenPack, Product::HalloweenPack});
    if (offers.starter) items.push_back({ItemKind::StarterPack, Product::StarterPack});
    items.push_back({ItemKind::Video});
    if (offers.noAds) items.push_back({ItemKind::NoAds, Product::NoAds});
    items.push_back({ItemKind::Coins120, Product::Coins110});
    items.push_back({ItemKind::Coins660, Product::Coins1300, 10});
    items.push_back({ItemKind::Coins1440, Product::Coins3k, 20});
    items.push_back({ItemKind::Coins3120, Product::Coins6k, 30});
    return items;
}

// The amounts do not follow the names of the results: `Coins1300` pays 660. A result that is not
// listed gives nothing. For the Christmas pack `coinsOnly` raises the coins from 1440 to 3120 in
// place of the games, while the extensions are unlocked either way.
std::optional<Payout> payoutOf(platform::PurchaseResult result, bool coinsOnly) {
    using enum platform::PurchaseResult;
    switch (result) {
        case ShopVideo: return Payout{ItemKind::Video, 25};
        case Coins110: return Payout{ItemKind::Coins120, 120};
        case Coins1300: return Payout{ItemKind::Coins660, 660};
        case Coins3k: return Payout{ItemKind::Coins1440, 1440};
        case Coins6k: return Payout{ItemKind::Coins3120, 3120};
        case StarterPack: return Payout{ItemKind::StarterPack, 660};
        case ChristmasPack:
            return Payout{.kind = ItemKind::ChristmasPack,
                          .coins = coinsOnly ? 3120 : 1440,
                          .unlocksGames = !coinsOnly,
                          .unlocksExtensions = true};
        case HalloweenPack: return Payout{.kind = ItemKind::HalloweenPack, .coins = 1440, .unlocksGames = true};
    }
    return std::nullopt;
}

// Goes from product to grant to payout, and gives 0 when either step has no result.
int coinsOf(platform::Product product, bool coinsOnly) {
    const auto result = platform::grantOf(product).result;
    const auto payout = result ? payoutOf(*result, coinsOnly) : std::nullopt;
    return payout ? payout->coins : 0;
}

}  // namespace game_ui::shop
