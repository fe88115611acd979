/*
 * Holds the weighted tables and the draws behind the calendar, the gift boxes and the free gift.
 * It keeps no state: the caller stores the step and carries the candidates from one call to the
 * next. Candidates are drawn first and must go into the prize draw with the same kind and step,
 * since a prize is redrawn until it is among them.
 */
#include "game_ui/rewards/rules/DailyRewards.h"

#include <algorithm>
#include <span>

#include "base/Random.h"

namespace game_ui::rewards {
namespace {

struct Chance {
    int prize;
    int weight;
};

constexpr int kCalendar[kCalendarDays] = {10, 20, 30, 40, 50, 50, 100};

constexpr Chance kDailyCandidates[] = {{15, 5}, {20, 10}, {25, 10}, {30, 10}, {40, 15}};
constexpr Chance kFreeCandidates[] = {{10, 20}, {15, 20}, {20, 10}, {25, 10}, {30, 20}};
/// The daily box shows 30 but never pays it.
constexpr Chance kDailyPrizes[] = {{15, 10}, {20, 10}, {25, 10}, {40, 15}};
constexpr Chance kFreePrizes[] = {{10, 20}, {15, 20}, {20, 15}, {25, 15}, {30, 15}};

// The roll loses each weight in turn until it is negative. The daily candidates weigh 50 in all: a
// roll of 12 becomes 7, then -3, which picks 20.
int draw(std::span<const Chance> table, Random& random) {
    int total = 0;
    for (const Chance& chance : table) total += chance.weight;
    int roll = random.below(total);
    for (const Chance& chance : table) {
        roll -= chance.weight;
        if (roll < 0) return chance.prize;
    }
    return table.back().prize;
}

bool holds(const Candidates& candidates, int prize) {
    return std::ranges::find(candidates, prize) != candidates.end();
}

bool isFirstGiftDay(DailyKind kind, int step) {
    return kind == DailyKind::DailyGift && step == kCalendarDays;
}

}  // namespace

int calendarCoins(int step) {
    return step < kCalendarDays ? kCalendar[std::max(step, 0)] : 0;
}

int stepAfterClaim(DailyKind kind, int step) {
    // The calendar stops at 7; from there only the first daily gift moves the step, to 8.
    if (kind == DailyKind::Calendar && step < kCalendarDays) return std::max(step, 0) + 1;
    return isFirstGiftDay(kind, step) ? step + 1 : step;
}

Candidates drawCandidates(DailyKind kind, int step, Random& random) {
    Candidates candidates{};
    for (int& candidate : candidates) {
        int prize = 0;
        while (prize == 0 || holds(candidates, prize)) {
            prize = draw(kind == DailyKind::FreeGift ? kFreeCandidates : kDailyCandidates, random);
        }
        candidate = prize;
    }
    // Replaced after the draw, so the three still differ: no table holds this value.
    if (isFirstGiftDay(kind, step)) candidates[1] = kHintDiscount;
    return candidates;
}

int drawPrize(DailyKind kind, int step, const Candidates& candidates, Random& random) {
    if (isFirstGiftDay(kind, step)) return kHintDiscount;
    // This ends because three different candidates include at least two that the daily table can
    // pay.
    for (;;) {
        const int prize = kind == DailyKind::FreeGift ? draw(kFreePrizes, random) : draw(kDailyPrizes, random);
        if (holds(candidates, prize)) return prize;
    }
}

int drawFreeGiftCoins(bool first, Random& random) {
    return (first ? 30 : 20) + random.below(10);
}

}  // namespace game_ui::rewards
