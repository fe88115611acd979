#pragma once

#include <cstdint>

namespace frame {

/// What decides whether the end of a trial turns into a discount offer.
struct UnlockOfferFacts {
    bool salesEnabled = false;
    bool packageHasCoinLock = false;
    bool offerRunning = false;
    /// Passed levels of the game, those behind a coin lock apart.
    int levelsPassed = 0;
    /// When the game was last offered, in seconds since the epoch; -1 for never.
    std::int64_t lastOffer = -1;
    std::int64_t now = 0;
};

/// Whether the game was offered within the last three days.
bool ifShowUnlockGameOffLastThreeDay(std::int64_t lastOffer, std::int64_t now);

/// Whether an offer starts now.
bool unlockOfferDue(const UnlockOfferFacts& facts);

/// The discount in percent: the fewer coins the player has or can still buy cheaply, the larger.
int getGameOff(int coins, bool newPlayerBoxOpen);

}  // namespace frame
