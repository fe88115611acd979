#include "platform/gateway/Purchases.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Printable.h"
#include "core/state/GoodsData.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "platform/PaidResults.h"
#include "platform/gateway/Analytics.h"
#include "platform/gateway/CloudSave.h"
#include "platform/gateway/Later.h"
#include "platform/gateway/Patience.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using game_ui::globalData;

/// Counts all purchases; followed by a product's suffix it counts that product's.
constexpr Key<int> kPurchaseCount{"id_7"};
constexpr float kUploadDelay = 2.1f;
/// The tokens of the last purchases credited, each in its kept form and followed by a comma: a purchase reported
/// again after a crash that came before its consumption is not credited twice.
constexpr Key<std::string> kCreditedTokens{"credited_purchases"};
constexpr std::size_t kTokensKept = 32;

/// A token with its commas and percent signs written as %2C and %25, so that any token has its own entry.
std::string keptForm(const std::string& token) {
    std::string kept;
    for (const char c : token) {
        if (c == ',') {
            kept += "%2C";
        } else if (c == '%') {
            kept += "%25";
        } else {
            kept += c;
        }
    }
    return kept;
}

bool wasCredited(const std::string& token) {
    const std::string tokens = "," + core::store().get(kCreditedTokens);
    if (tokens.find("," + keptForm(token) + ",") != std::string::npos) return true;
    // Earlier saves kept each token as it came, and none of those held a comma.
    return token.find(',') == std::string::npos && tokens.find("," + token + ",") != std::string::npos;
}

void noteCredited(const std::string& token) {
    std::string tokens = core::store().get(kCreditedTokens) + keptForm(token) + ",";
    while (std::ranges::count(tokens, ',') > static_cast<std::ptrdiff_t>(kTokensKept)) {
        tokens.erase(0, tokens.find(',') + 1);
    }
    core::store().set(kCreditedTokens, tokens);
}

std::optional<Product> findProduct(const std::string& productId) {
    for (std::size_t index = 0; index < game_ui::All_goods_id.size(); ++index) {
        if (productId == game_ui::All_goods_id[index]) return static_cast<Product>(index);
    }
    return std::nullopt;
}

/// Stores the removal at once, so that a quit cannot lose it; the main scene announces it.
void removeAds() {
    if (core::store().get(key::kNoAds)) return;
    core::store().set(key::kNoAds, true);
    globalData().m_ifNoAdsBought = true;
}

void restore(std::optional<Product> product) {
    if (product == Product::NoAds || product == Product::StarterPack) removeAds();
    if (product != Product::StarterPack || !core::store().GetBoolForKey(key::kNewPlayerBoxOnOffer.name, true)) return;
    core::store().set(key::kNewPlayerBoxWasOffered, true);
    core::store().set(key::kNewPlayerBoxOnOffer, false);
    engine::notify(msg::kNoNewPlayerBox);
}

void grant(Product product) {
    const Grant grant = grantOf(product);
    if (grant.removesAds) removeAds();
    if (!grant.result) {
        core::store().saveNow();
        return;
    }
    if (grant.removesAds) core::store().set(key::kNoAdsSource, key::kNoAdsByPurchase);
    PaidResults::add(*grant.result);
}

}  // namespace

void Purchases::myPurchase(const std::string& productId, PurchaseKind kind) {
    m_analytics.myTGAEventPro(FunnelStep::Purchase);
    m_patience.await(Awaited::Purchase, [] { globalData().m_ifClick = true; });
    sdk::purchase(productId, static_cast<int>(kind));
}

void Purchases::askPrices(const std::vector<std::string>& productIds, const std::vector<std::string>& otherIds) {
    m_patience.await(Awaited::Prices, {});
    sdk::getAllProductsInfo(productIds, static_cast<int>(productIds.size()), otherIds,
                            static_cast<int>(otherIds.size()));
}

void Purchases::purchaseCallBack_android(const std::string& productId, bool succeeded, bool restored) {
    if (restored) return restore(findProduct(productId));
    // After a time-out the screen has its touches back already, and a late refusal changes nothing.
    const bool late = m_patience.answered(Awaited::Purchase) == Patience::Arrival::Late;
    if (succeeded) return purchaseCallBack(productId, late);
    if (!late) globalData().m_ifClick = true;
}

void Purchases::askUnconsumed() {
    sdk::queryUnconsumedPurchases();
}

void Purchases::unconsumedPurchase(const std::string& productId, const std::string& token) {
    const Patience::Arrival arrival = m_patience.answered(Awaited::Purchase);
    const bool late = arrival == Patience::Arrival::Late;
    if (token.empty()) {
        // Without a token it can neither be told from another nor consumed: the store keeps it for a later answer.
        Log::warning(
            "The store reported a purchase of \"{}\" without a token; it is not credited and stays with "
            "the store",
            printable(productId));
        if (arrival == Patience::Arrival::InTime) globalData().m_ifClick = true;
        return;
    }
    if (!wasCredited(token)) {
        core::store().transaction([&] {
            noteCredited(token);
            purchaseCallBack(productId, late);
        });
    } else if (arrival == Patience::Arrival::InTime) {
        // Nothing more comes for the purchase that the screen waits for.
        globalData().m_ifClick = true;
    }
    // Should this save fail, the store keeps the purchase, and the next start asks for it again.
    if (core::store().saveNow()) sdk::consumePurchase(token);
}

void Purchases::getProductPriceCallBack(const std::string& productId, const std::string& secondText,
                                        const std::string& priceText, bool ok) {
    if (ok) globalData().getMyGoodsData()->setData(productId, {productId, priceText, secondText});
}

void Purchases::purchaseCallBack(const std::string& productId, bool late) {
    const std::string suffix(productSuffix(productId));
    const std::string productCount = std::string(kPurchaseCount.name) + suffix;
    const auto product = findProduct(productId);
    // No save may count the purchase, or hold a part of it, without the rest.
    core::store().transaction([&] {
        core::store().add(kPurchaseCount, 1);
        core::store().add({productCount}, 1);
        if (product) grant(*product);
    });

    if (product) {
        Log::info("++++++++++++++purchase_success++++++++{}", printable(productId));
    } else {
        Log::warning("The store reported a purchase of the unknown product \"{}\"", printable(productId));
        if (!late) globalData().m_ifClick = true;
    }
    m_analytics.myTGAEvent("gga_purchase", {"ID", "Day"}, {suffix, std::to_string(globalData().m_gameDay)});
    later(kUploadDelay, [this] { m_cloud.upLoadAndReset(CloudSave::Upload::Plain); });
}

}  // namespace platform
