#pragma once

#include <functional>

#include "engine/scene/Notifications.h"
#include "game_ui/shop/rules/ShopItems.h"

namespace game_ui {

/// What a purchase or a shop video has paid.
using Receipt = shop::Payout;

/// The one place that credits purchases and shop videos, whichever screen started them and whether or not it is still
/// open. Coins, offer keys and unlocks are stored in one step. Screens only show what has been paid.
class Cashier {
public:
    /// Credits what an earlier run has left waiting, and from then on each result as it arrives.
    /// The tables and the shared state must be ready.
    Cashier();

    /// Whether the Christmas pack, bought now, would pay more coins in place of unlocking the games.
    static bool isChristmasCoinsOnly();

private:
    engine::Subscription m_subscription;
};

/// A screen's wish to show receipts, for as long as it lives. Each receipt goes to the newest claim that takes it.
class ReceiptClaim {
public:
    /// Answers whether it has taken the receipt.
    using Handler = std::function<bool(const Receipt&)>;

    ReceiptClaim() = default;
    ReceiptClaim(const ReceiptClaim&) = delete;
    ReceiptClaim& operator=(const ReceiptClaim&) = delete;
    ~ReceiptClaim();

    /// Call it once.
    void start(Handler handler);

    static void deliver(const Receipt& receipt);

private:
    Handler m_handler;
};

}  // namespace game_ui
