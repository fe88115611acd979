/*
 * Decides whether an unlock offer is due and how large its discount is, from the facts passed in
 * and without any state of its own.
 */
#include "frame/rules/UnlockDiscount.h"

namespace frame {
namespace {

constexpr std::int64_t kThreeDays = 3 * 24 * 60 * 60;
constexpr int kLevelsForOffer = 5;
constexpr int kLargestDiscount = 50;

struct DiscountBand {
    int coinsAbove;
    int withNewPlayerBox;
    int without;
};
// Must stay sorted from most coins to fewest, because the first match wins. 600 coins match 540,
// giving 20 with the box open and 40 without; exactly 240 match none and get 50.
constexpr DiscountBand kBands[] = {
    {1080, 20, 20}, {930, 25, 25}, {780, 30, 30}, {540, 20, 40}, {390, 30, 50}, {240, 40, 50},
};

}  // namespace

bool ifShowUnlockGameOffLastThreeDay(std::int64_t lastOffer, std::int64_t now) {
    // -1 means that no offer was made yet. Exactly three days still count as within the time.
    return lastOffer != -1 && now - lastOffer <= kThreeDays;
}

bool unlockOfferDue(const UnlockOfferFacts& facts) {
    return facts.salesEnabled && !facts.packageHasCoinLock && !facts.offerRunning &&
           facts.levelsPassed >= kLevelsForOffer && !ifShowUnlockGameOffLastThreeDay(facts.lastOffer, facts.now);
}

int getGameOff(int coins, bool newPlayerBoxOpen) {
    for (const DiscountBand& band : kBands) {
        if (coins > band.coinsAbove) return newPlayerBoxOpen ? band.withNewPlayerBox : band.without;
    }
    return kLargestDiscount;
}

}  // namespace frame
