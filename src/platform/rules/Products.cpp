/*
 * Looks up what a product grants and reads store identifiers for their last part and price. The
 * functions are independent of each other and keep no state.
 */
#include "platform/rules/Products.h"

#include <utility>

namespace platform {

// Only Coins110 leaves the ads in place, and only NoAds has no result for the shop to credit.
Grant grantOf(Product product) {
    switch (product) {
        case Product::NoAds: return {std::nullopt, true};
        case Product::Coins110: return {PurchaseResult::Coins110, false};
        case Product::Coins1300: return {PurchaseResult::Coins1300, true};
        case Product::Coins3k: return {PurchaseResult::Coins3k, true};
        case Product::Coins6k: return {PurchaseResult::Coins6k, true};
        case Product::StarterPack: return {PurchaseResult::StarterPack, true};
        case Product::ChristmasPack: return {PurchaseResult::ChristmasPack, true};
        case Product::HalloweenPack: return {PurchaseResult::HalloweenPack, true};
    }
    // Reached only by a value outside the enumerators; it credits nothing and keeps the ads.
    return {};
}

std::string_view productSuffix(std::string_view productId) {
    const auto dot = productId.rfind('.');
    return dot == std::string_view::npos ? productId : productId.substr(dot + 1);
}

int getPriceCN(std::string_view productId) {
    constexpr std::string_view kPrefix = "com.tilvermoss.tessarine.";
    constexpr std::pair<std::string_view, int> kPrices[] = {
        {"110coins", 6},     {"1300coins", 30},     {"3kcoins", 68},       {"6kcoins", 128},
        {"startpacker", 12}, {"christmasgift", 68}, {"halloweengift", 30}, {"noads", 18},
    };
    // This must precede the substr below, which would throw on an identifier shorter than the
    // prefix.
    if (!productId.starts_with(kPrefix)) return 0;
    for (const auto& [suffix, price] : kPrices) {
        // The whole remainder has to match, so an extra segment or a different case gives 0.
        if (productId.substr(kPrefix.size()) == suffix) return price;
    }
    return 0;
}

}  // namespace platform
