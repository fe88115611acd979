#pragma once

#include <string>

#include "platform/rules/Products.h"

namespace platform {

class Analytics;
class CloudSave;

/// Starts purchases and grants what the store reports.
class Purchases {
public:
    Purchases(Analytics& analytics, CloudSave& cloud) : m_analytics(analytics), m_cloud(cloud) {}

    /// Asks the store for a product.
    void myPurchase(const std::string& productId, PurchaseKind kind);
    /// The store's answer to a purchase, or its report of a product that is already owned.
    void purchaseCallBack_android(const std::string& productId, bool succeeded, bool restored);
    /// The store's answer about one product's price.
    static void getProductPriceCallBack(const std::string& productId, const std::string& secondText,
                                        const std::string& priceText, bool ok);

private:
    void purchaseCallBack(const std::string& productId);

    Analytics& m_analytics;
    CloudSave& m_cloud;
};

}  // namespace platform
