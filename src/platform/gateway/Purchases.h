#pragma once

#include <string>
#include <vector>

#include "platform/rules/Products.h"

namespace platform {

class Analytics;
class CloudSave;
class Patience;

/// Starts purchases and grants what the store reports.
class Purchases {
public:
    Purchases(Analytics& analytics, CloudSave& cloud, Patience& patience)
        : m_analytics(analytics), m_cloud(cloud), m_patience(patience) {}

    /// Asks the store for a product. Without an answer in time the screen takes touches again and nothing is paid;
    /// a paid answer that comes later is credited all the same.
    void myPurchase(const std::string& productId, PurchaseKind kind);
    /// Asks the store for the prices of these products. The list prices show until they come.
    void askPrices(const std::vector<std::string>& productIds, const std::vector<std::string>& otherIds);
    /// Asks the store for the paid purchases that the game has not consumed yet; each is reported as unconsumed.
    static void askUnconsumed();
    /// A paid purchase that waits to be consumed: the answer to a purchase, or one reported again. It is credited
    /// once, and consumed only once the credit is on disk.
    void unconsumedPurchase(const std::string& productId, const std::string& token);
    /// The store's answer to a purchase, or its report of a product that is already owned.
    void purchaseCallBack_android(const std::string& productId, bool succeeded, bool restored);
    /// The store's answer about one product's price.
    static void getProductPriceCallBack(const std::string& productId, const std::string& secondText,
                                        const std::string& priceText, bool ok);

private:
    void purchaseCallBack(const std::string& productId, bool late);

    Analytics& m_analytics;
    CloudSave& m_cloud;
    Patience& m_patience;
};

}  // namespace platform
