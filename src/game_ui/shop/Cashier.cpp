/*
 * Turns waiting purchase results into coins, unlocks and ended offers, then tells the screens.
 * creditWaiting runs at construction and on each kPaidResultWaiting message; it works out a
 * payout, credits it and keeps it as a receipt. When all are credited, each receipt goes through
 * the started claims until one takes it. The stored balance therefore does not depend on any
 * screen.
 */
#include "game_ui/shop/Cashier.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/shop/PackOffer.h"
#include "platform/PaidResults.h"

namespace game_ui {
namespace {

using shop::ItemKind;

/// 1 once the Halloween pack has unlocked every game.
constexpr Key<int> kHalloweenUnlockedGames{"id_131"};

// The list does not own its claims; each one takes itself out when it is destroyed.
std::vector<ReceiptClaim*>& claims() {
    static std::vector<ReceiptClaim*> list;
    return list;
}

bool boughtHalloweenPack() {
    return core::store().get(kHalloweenUnlockedGames) == 1;
}

/// An open offer pays what it shows, even if the last game has been unlocked since it opened.
bool paysChristmasInCoins() {
    // An offer opened with a game still locked has m_holidayBuyKind 0. If that game is unlocked
    // before the payment arrives, the pack still pays as shown, though isChristmasCoinsOnly would
    // now answer true.
    const UIGlobalData& global = globalData();
    const bool offerOpen = std::ranges::count(global.m_openLayers, ChristmasTip::kLayer) > 0;
    return offerOpen ? global.m_holidayBuyKind == 1 || boughtHalloweenPack() : Cashier::isChristmasCoinsOnly();
}

void useUpVideo() {
    UserFileData& store = core::store();
    // The first test keeps the count from falling below 0. Going from 1 to 0 also withdraws the
    // video button's permission; the refresh is sent in every case.
    if (store.get(key::kVideosLeftToday) > 0 && store.add(key::kVideosLeftToday, -1) == 0) {
        globalData().m_ifVideoBtAllowed = false;
    }
    engine::notify(msg::kRefreshVideo);
}

/// Ends the offer that was taken.
void useUp(ItemKind kind) {
    UserFileData& store = core::store();
    switch (kind) {
        case ItemKind::Video: return useUpVideo();
        case ItemKind::StarterPack:
            store.set(key::kNewPlayerBoxOnOffer, false);
            return engine::notify(msg::kNoNewPlayerBox);
        case ItemKind::ChristmasPack:
            store.set(key::kChristmasState, key::kEventBought);
            return engine::notify(msg::kHideExtraBox);
        case ItemKind::HalloweenPack:
            store.set(key::kHalloweenState, key::kEventBought);
            store.set(kHalloweenUnlockedGames, 1);
            return engine::notify(msg::kHideExtraBox);
        default: return;
    }
}

void credit(const shop::Payout& payout) {
    useUp(payout.kind);
    core::store().add(key::kCoins, payout.coins);
    if (payout.unlocksExtensions) unLockAllExtensionPack();
    if (payout.unlocksGames) {
        // The game list looks for the locks that are about to open.
        engine::notify(msg::kUnlockAllGame);
        locks().unLockAllGame();
    }
}

void creditWaiting() {
    // Receipts wait here until all results are stored, so a screen that reacts to the first one
    // already finds the full balance.
    std::vector<Receipt> receipts;
    platform::PaidResults::creditAll([&](platform::PurchaseResult result) {
        // Asked anew for each result, since an earlier one in the same run can change the answer:
        // a Halloween pack sets the key that makes a Christmas pack pay in coins.
        const auto payout = shop::payoutOf(result, paysChristmasInCoins());
        if (!payout)
            return Log::warning("The purchase result {} is unknown and pays nothing", static_cast<int>(result));
        credit(*payout);
        receipts.push_back(*payout);
    });
    for (const Receipt& receipt : receipts) {
        // Every purse learns the new balance first; a screen that counts up to it then starts from the old one.
        for (const char* message : {msg::kShopCoinsUpdate, msg::kUpdateCoinsInStart, msg::kUpdateGameCoins}) {
            engine::notify(message);
        }
        ReceiptClaim::deliver(receipt);
    }
}

}  // namespace

Cashier::Cashier()
    : m_subscription(engine::subscribe(msg::kPaidResultWaiting, [](const std::string&) { creditWaiting(); })) {
    // The subscription is set up before this line runs, so no gap lies between the two in which a
    // result's message could be missed.
    creditWaiting();
}

bool Cashier::isChristmasCoinsOnly() {
    if (boughtHalloweenPack()) return true;
    for (int game = 0; game < globalData().gameCount(); ++game) {
        // A single locked game is enough for the answer no, because the pack then still has
        // something to unlock.
        if (locks().isGameLocked(game, kClassicMode, 0)) return false;
    }
    return true;
}

ReceiptClaim::~ReceiptClaim() {
    // Without this, deliver would call into a destroyed screen. For a claim that was not started
    // it finds nothing to remove.
    std::erase(claims(), this);
}

void ReceiptClaim::start(Handler handler) {
    m_handler = std::move(handler);
    claims().insert(claims().begin(), this);
}

void ReceiptClaim::deliver(const Receipt& receipt) {
    // A handler may start or destroy claims only if it answers true, which ends the loop at once;
    // otherwise the list would change while it is being walked. A receipt that nobody takes is
    // dropped, but its coins are already stored.
    for (const ReceiptClaim* claim : claims()) {
        if (claim->m_handler(receipt)) return;
    }
}

}  // namespace game_ui
