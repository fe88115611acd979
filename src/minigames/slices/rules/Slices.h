#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "base/Result.h"

/// The rules of Slices: pie slices of one to three sixths, dropped into six round targets on a ring.
namespace minigames::slices {

inline constexpr int kSectors = 6;
inline constexpr int kTargets = 6;

/// A slice of `type` sixths turned by `angle` degrees, a multiple of 60 from 0 to 300. Unturned it covers the sectors
/// 0 to type - 1, clockwise from 12 o'clock.
struct Slice {
    int type = 1;
    int angle = 0;

    bool operator==(const Slice&) const = default;
    /// The sectors it covers, as a mask of bits 0 to 5.
    unsigned mask() const;
};

/// Draws a type (60 % one, 30 % two, 10 % three sixths) and then an angle.
Slice drawSlice(Random& random);

/// A target: the sectors that are filled, as a mask.
struct Target {
    unsigned filled = 0;

    bool fits(const Slice& slice) const { return (filled & slice.mask()) == 0; }
    /// Whether `first` fits, and after it `second` too.
    bool fitsBoth(const Slice& first, const Slice& second) const;
    bool full() const { return filled == 0b111111; }
    int count() const;
};

/// What a tap on a target did.
struct Move {
    bool placed = false;
    /// The target was completed: it and its two neighbours burst.
    bool burst = false;
    int points = 0;
    /// The current slice fits nowhere: the run has ended.
    bool over = false;
};

/// A run: six targets, the current and the next slice, the score and the chance that a tight ring is rescued.
class Game {
public:
    static constexpr int kMaxScore = 10'000'000;

    /// A new run, drawn from `random`.
    explicit Game(Random random);

    const Target& target(int index) const { return m_targets[index]; }
    Slice current() const { return m_current; }
    Slice next() const { return m_next; }
    int score() const { return m_score; }
    int rescueChance() const { return m_rescueChance; }

    /// Drops the current slice into the target. The next one follows: after a burst drawn freely, otherwise steered
    /// to a free place when the current and next could not both go into any one target.
    Move tap(int target);
    /// Whether the current slice fits into some target.
    bool canGoOn() const;
    /// Of the targets that take the current slice, the one that holds the most, the first of equals; none when the
    /// run cannot go on. What a player who fills plates to clear them taps.
    std::optional<int> fullestTakingTarget() const;

    /// A new run with a full rescue chance.
    void replay();
    /// Empties every target and deals a new current and next slice; the score and the rescue chance stay.
    void revive();

    /// For the tutorial: sets the two slices.
    void setSlices(Slice current, Slice next);

    /// The saved run: each target's six sectors, the current and next slice, the score.
    std::string saveText() const;
    /// Takes a saved run, all of it or nothing. Restored targets keep their sectors; the slices in them are not kept.
    Status restore(std::string_view text);

private:
    void steerNext();

    Random m_random;
    std::array<Target, kTargets> m_targets{};
    Slice m_current;
    Slice m_next;
    int m_score = 0;
    int m_rescueChance = 100;
};

}  // namespace minigames::slices
