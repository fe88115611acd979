/*
 * Plays the part of the store: it answers prices, asks the player to confirm a purchase and
 * remembers what was paid. A confirmed purchase is stored under a token and reported as
 * unconsumed; it is reported again at each query until the game consumes that token. Products
 * owned for good also get a lasting mark, which is what a restore looks at. The health of the
 * store is checked anew for each request, so its switches work while the game runs.
 */
#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "core/state/GoodsData.h"
#include "core/text/Localization.h"
#include "engine/scene/Stage.h"
#include "platform/desktop/LocalState.h"
#include "platform/desktop/Panel.h"
#include "platform/desktop/Service.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

namespace goods = game_ui::goods;

struct Offer {
    const char* productId;
    const char* titleKey;
    core::TextSetting price;
    bool ownedForGood = false;

    std::string title() const { return game_ui::localized(titleKey); }
    std::string ownedKey() const { return std::string("owns:") + productId; }
};

// The position in this table is saved with each unconsumed purchase, so a new offer belongs at the
// end. Putting one in the middle would turn purchases already on disk into other products.
constexpr Offer kOffers[] = {
    {goods::kNoAds, "standin_noads", {"standin.price.noads", "$2.99"}, true},
    {goods::kCoins110, "standin_coins", {"standin.price.110coins", "$0.99"}},
    {goods::kCoins1300, "standin_coins", {"standin.price.1300coins", "$4.99"}},
    {goods::kCoins3000, "standin_coins", {"standin.price.3kcoins", "$9.99"}},
    {goods::kCoins6000, "standin_coins", {"standin.price.6kcoins", "$19.99"}},
    {goods::kStarterPack, "standin_starter", {"standin.price.startpacker1", "$4.99"}, true},
    {goods::kChristmasGift, "standin_holiday", {"standin.price.christmasgift", "$9.99"}},
    {goods::kHalloweenGift, "standin_holiday", {"standin.price.halloweengift", "$4.99"}},
};

const Offer* findOffer(const std::string& productId) {
    // The projected productId is a plain pointer, but comparing it with a std::string compares the
    // characters.
    const auto offer = std::ranges::find(kOffers, productId, &Offer::productId);
    return offer != std::end(kOffers) ? offer : nullptr;
}

/// Paid purchases wait under "unconsumed.<order>", holding the offer's index plus one, until the game consumes them.
constexpr char kOrderCount[] = "orders";
// Name and token are joined without a blank, since LocalState separates name and number by one.
constexpr char kUnconsumed[] = "unconsumed.";

void answerPurchase(const std::string& productId, bool succeeded, bool restored) {
    sdk::report(Native::nativePurchaseID, {productId, succeeded, restored});
}

/// Unique even after the stand-in's state has been cleared, as a real store's tokens are.
std::string newToken(std::int64_t order) {
    // Seeded once in each run. Clearing the state starts the order numbers at 1 again, and the
    // random half keeps a new token from matching an old one.
    static std::mt19937_64 generator{std::random_device{}()};
    return fmt::format("{}-{:016x}", order, generator());
}

void reportUnconsumed(const std::string& token, std::int64_t offerNumber) {
    // The number comes from a file, so it may not fit the table; with eight offers, 0 and 9 are
    // both passed over.
    if (offerNumber < 1 || offerNumber > std::ssize(kOffers)) return;
    sdk::report(Native::nativeUnconsumedPurchase, {std::string(kOffers[offerNumber - 1].productId), token});
}

/// As a real store does, it keeps the purchase on disk before it tells the game.
void pay(const Offer& offer, LocalState& state) {
    const std::int64_t order = state.get(kOrderCount) + 1;
    // The offer must be an element of kOffers for this subtraction to hold. kCoins1300 has index 2
    // and is stored as 3; the first offer is stored as 1, because storing 0 would remove the
    // entry.
    const std::int64_t offerNumber = &offer - kOffers + 1;
    const std::string token = newToken(order);
    // The counter and the purchase go into one write, so no order number is used up without its
    // purchase or the other way round.
    state.set({{kOrderCount, order}, {kUnconsumed + token, offerNumber}});
    reportUnconsumed(token, offerNumber);
}

void answerPrice(const std::string& productId) {
    const Health health = healthOf("store");
    if (health == Health::Silent) return;
    // A failing store and an unknown product look alike to the game: the id comes back with empty
    // texts and false.
    const Offer* offer = health == Health::Works ? findOffer(productId) : nullptr;
    sdk::report(Native::nativeGetProductPrice,
                {productId, offer ? offer->title() : "", offer ? offer->price.get() : "", offer != nullptr});
}

void purchase(const std::string& productId, LocalState& state) {
    const Health health = healthOf("store");
    if (health == Health::Silent) return;
    const Offer* offer = findOffer(productId);
    // The id is copied because the panel keeps this callback long after purchase() has returned.
    const auto refuse = [productId] { answerPurchase(productId, false, false); };
    // One purchase is asked about at a time. A second request while the panel is open is refused
    // at once and leaves the first as it is.
    if (health == Health::Fails || !offer || Panel::named(kStorePanel)) return refuse();

    Panel& panel = Panel::open(kStorePanel, refuse);
    panel.setDetail(offer->title() + "  " + offer->price.get());
    panel.answerBy("ok", [offer, &state] {
        pay(*offer, state);
        // A restored pack pays no coins, so it counts as owned only once the game has had the result.
        if (offer->ownedForGood) engine::Stage::get().post([offer, &state] { state.set(offer->ownedKey(), 1); });
    });
}

void restore(const std::string& productId, const LocalState& state) {
    const Offer* offer = findOffer(productId);
    // Products that are not owned get no answer at all, rather than a refusal.
    if (offer && state.get(offer->ownedKey()) && healthOf("store") == Health::Works)
        answerPurchase(productId, true, true);
}

}  // namespace

void addStore(Routes& routes, LocalState& state) {
    routes.on(sdk::purchase, [&state](const Arguments& call) { purchase(call.text(0), state); });
    routes.on(sdk::declareNoneConsumableProducts, [&state](const Arguments& call) {
        for (const std::string& productId : call.texts(0)) restore(productId, state);
    });
    routes.on(sdk::queryUnconsumedPurchases, [&state] {
        if (healthOf("store") != Health::Works) return;
        // withPrefix() returns a copy, so the game may consume a purchase while it is being told
        // of them without disturbing this loop.
        for (const auto& [name, offerNumber] : state.withPrefix(kUnconsumed)) {
            // The rest of the name is the token that consumePurchase expects: "unconsumed.4-0f"
            // gives "4-0f".
            reportUnconsumed(name.substr(std::string_view(kUnconsumed).size()), offerNumber);
        }
    });
    routes.on(sdk::consumePurchase, [&state](const Arguments& call) {
        // Setting 0 removes the entry, and an unknown token changes nothing. While the store fails
        // or is silent, the purchase stays and is reported by a later query.
        if (healthOf("store") == Health::Works) state.set({{kUnconsumed + call.text(0), 0}});
    });
    routes.on(sdk::getAllProductsInfo, [](const Arguments& call) {
        std::ranges::for_each(call.texts(0), answerPrice);
        std::ranges::for_each(call.texts(2), answerPrice);
    });
}

}  // namespace platform::desktop
