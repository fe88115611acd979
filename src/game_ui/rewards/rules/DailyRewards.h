#pragma once

#include <array>

class Random;

namespace game_ui::rewards {

enum class DailyKind { Calendar = 1, DailyGift = 2, FreeGift = 3 };

inline constexpr int kCalendarDays = 7;
inline constexpr int kGiftBoxCount = 3;
/// In place of an amount of coins: an hour of cheaper hints.
inline constexpr int kHintDiscount = 1;

// A `step` is the stored count of claimed days: 0 to 7, then 8 once the first gift box has been claimed.

/// The coins of the calendar day that is due; 0 once the week is over. A negative step counts as 0.
int calendarCoins(int step);

/// The step after a claim of that kind.
int stepAfterClaim(DailyKind kind, int step);

using Candidates = std::array<int, kGiftBoxCount>;

/// The three different prizes that the boxes show before they are shuffled.
Candidates drawCandidates(DailyKind kind, int step, Random& random);

/// The prize of the picked box, which is one of the candidates.
int drawPrize(DailyKind kind, int step, const Candidates& candidates, Random& random);

/// The coins of the free gift dialog: 30 to 39 the first time, then 20 to 29.
int drawFreeGiftCoins(bool first, Random& random);

}  // namespace game_ui::rewards
