#pragma once

#include <optional>
#include <vector>

#include "platform/rules/Products.h"

namespace game_ui::shop {

/// What a row of the shop sells. The number is the tag of its button.
enum class ItemKind {
    Video = 0,
    NoAds = 1,
    Coins120 = 2,
    Coins660 = 3,
    Coins1440 = 4,
    Coins3120 = 5,
    StarterPack = 7,
    Themes = 8,
    ChristmasPack = 9,
    HalloweenPack = 10,
};

struct ShopItem {
    ItemKind kind;
    std::optional<platform::Product> product = {};
    /// The extra that a coin pack advertises.
    int bonusPercent = 0;
};

/// What decides which rows the shop has.
struct Offers {
    bool christmas = false;
    bool halloween = false;
    bool starter = false;
    bool noAds = true;
};

/// The rows, from the top.
std::vector<ShopItem> shownItems(const Offers& offers);

/// What a paid result gives, and the row that sold it.
struct Payout {
    ItemKind kind;
    int coins = 0;
    bool unlocksGames = false;
    bool unlocksExtensions = false;
};

/// Nothing for a code that is no result. For a player with no game left to unlock, the Christmas pack is `coinsOnly`.
std::optional<Payout> payoutOf(platform::PurchaseResult result, bool coinsOnly = false);

/// What buying the product pays; 0 for no-ads.
int coinsOf(platform::Product product, bool coinsOnly = false);

}  // namespace game_ui::shop
