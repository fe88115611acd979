#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The store's products, in the order of `game_ui::All_goods_id`.
enum class Product { NoAds, Coins110, Coins1300, Coins3k, Coins6k, StarterPack, ChristmasPack, HalloweenPack };

/// What the store is told about a purchase.
enum class PurchaseKind { NoAds = 0, Pack = 1 };

/// Something the player has paid or watched for, and that the shop must credit.
enum class PurchaseResult {
    ShopVideo = 0,
    Coins110 = 2,
    Coins1300 = 3,
    Coins3k = 4,
    Coins6k = 5,
    StarterPack = 7,
    ChristmasPack = 9,
    HalloweenPack = 11,
};

/// What a product gives.
struct Grant {
    std::optional<PurchaseResult> result;
    bool removesAds = false;
};

/// What buying the product gives.
Grant grantOf(Product product);

/// The part of a store identifier behind its last dot; all of it when it has none.
std::string_view productSuffix(std::string_view productId);

/// The fixed price in yuan; 0 for an identifier that the price list does not hold.
int getPriceCN(std::string_view productId);

}  // namespace platform
