#pragma once

#include <functional>

#include "base/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game_ui {

/// Coins on their way to a purse. It only shows them: they must be in the store already.
struct CoinFlight {
    /// Where they start, on the screen.
    Vec2 from;
    /// The purse's coin, which they fly to, and its number, which counts up from `before` by `added`.
    engine::Node& icon;
    engine::Label& number;
    int before = 0;
    int added = 0;
    /// Shows each count, for a purse that needs more than the number's text to be set.
    std::function<void(int coins)> show = {};
};

/// Lets the coins fly over `host`, with their sounds. A count-up still running on the number ends.
void flyCoins(engine::Node& host, const CoinFlight& flight);

/// Ends a count-up, so that it does not overwrite a newer balance.
void stopCountUp(engine::Label& number);

/// Scatters coins from the middle of the screen, over `host`.
void burstCoins(engine::Node& host);

}  // namespace game_ui
