/*
 * Keeps a run of Slices as six bit masks, two slices, a score and a falling rescue chance. tap
 * advances it: it refuses or fills, scores, empties three targets on a burst, then moves the next
 * slice up and draws its successor, through steerNext when nothing burst. A refused tap or a
 * failed restore leaves the run unchanged. saveText and restore must agree on the order of their
 * 11 fields.
 */
#include "minigames/slices/rules/Slices.h"

#include <bit>

#include <fmt/format.h>

#include "base/NumberList.h"

namespace minigames::slices {
namespace {

// Points taken off the rescue chance, which starts at 100: three bursts and two rescues leave 100
// - 6 - 10 = 84.
constexpr int kRescueStep = 5;
constexpr int kBurstStep = 2;

/// A whole decimal number from 0 to `largest`.
Result<Slice> sliceOf(std::string_view type, std::string_view angle) {
    const auto t = parseCount(type, 3);
    const auto a = parseCount(angle, 300);
    if (!t || *t < 1 || !a || *a % 60 != 0) return fail("no slice of type {} at {}", type, angle);
    return Slice{*t, *a};
}

}  // namespace

// The remainder wraps past the last sector: type 2 at 300 degrees covers sectors 5 and 0, the mask
// 0b100001.
unsigned Slice::mask() const {
    unsigned bits = 0;
    for (int k = 0; k < type; ++k) bits |= 1u << ((angle / 60 + k) % kSectors);
    return bits;
}

// The first draw picks the type: 0 to 5 give one sixth, 6 to 8 two, 9 three. The second picks the
// angle.
Slice drawSlice(Random& random) {
    const int r = static_cast<int>(random.next() % 10);
    const int type = r <= 5 ? 1 : r <= 8 ? 2 : 3;
    return {type, static_cast<int>(random.next() % 6) * 60};
}

bool Target::fitsBoth(const Slice& first, const Slice& second) const {
    if (!fits(first)) return false;
    return ((filled | first.mask()) & second.mask()) == 0;
}

int Target::count() const {
    return std::popcount(filled);
}

Game::Game(Random random) : m_random(std::move(random)) {
    m_current = drawSlice(m_random);
    m_next = drawSlice(m_random);
}

bool Game::canGoOn() const {
    for (const Target& target : m_targets) {
        if (target.fits(m_current)) return true;
    }
    return false;
}

std::optional<int> Game::fullestTakingTarget() const {
    std::optional<int> best;
    for (int index = 0; index < kTargets; ++index) {
        if (m_targets[index].fits(m_current) && (!best || m_targets[index].count() > m_targets[*best].count())) {
            best = index;
        }
    }
    return best;
}

// In a burst the dropped sixths count twice, as the slice and in the full target. A slice of 1
// that completes a target whose neighbours hold 2 and 0 sectors scores 1 + 6 + 2 + 0 = 9.
Move Game::tap(int index) {
    Move move;
    if (index < 0 || index >= kTargets || !m_targets[index].fits(m_current)) return move;
    move.placed = true;
    m_targets[index].filled |= m_current.mask();
    move.points = m_current.type;
    if (m_targets[index].full()) {
        move.burst = true;
        m_rescueChance -= kBurstStep;
        // The target and its two neighbours empty; each scores its filled sectors.
        for (const int offset : {-1, 0, 1}) {
            Target& target = m_targets[(index + offset + kTargets) % kTargets];
            move.points += target.count();
            target.filled = 0;
        }
        // Three targets are empty now, so the new current slice fits and `over` can stay false.
        m_current = m_next;
        m_next = drawSlice(m_random);
    } else {
        // Moved up first, because steerNext and canGoOn both test the new current slice.
        m_current = m_next;
        steerNext();
        move.over = !canGoOn();
    }
    // restore has the same upper limit, so a capped score still loads.
    m_score = std::min(m_score + move.points, kMaxScore);
    return move;
}

void Game::steerNext() {
    m_next = drawSlice(m_random);
    int blocked = 0;
    for (const Target& target : m_targets) {
        if (!target.fitsBoth(m_current, m_next)) ++blocked;
    }
    const int r = static_cast<int>(m_random.next() % 100);
    // A rescue needs a ring where no target takes both slices. At a chance of 84 the draws 0 to 84
    // rescue; below 0 none does.
    if (blocked < kTargets || r > m_rescueChance) return;
    m_rescueChance -= kRescueStep;
    int first = kTargets;
    for (int i = 0; i < kTargets; ++i) {
        if (m_targets[i].fits(m_current)) {
            first = i;
            break;
        }
    }
    // Picks a target other than the first that takes the current slice, so that filling that one
    // leaves room for the next. If none takes it, `first` stays 6 and the loop below never runs.
    int other = static_cast<int>(m_random.next() % kTargets);
    while (other == first) other = static_cast<int>(m_random.next() % kTargets);
    // Every target has a free sector here, so a single sixth at the right angle always ends the search.
    do {
        m_next = drawSlice(m_random);
    } while (!m_targets[other].fits(m_next));
}

void Game::replay() {
    m_rescueChance = 100;
    m_score = 0;
    revive();
}

void Game::revive() {
    m_targets = {};
    m_current = drawSlice(m_random);
    m_next = drawSlice(m_random);
}

void Game::setSlices(Slice current, Slice next) {
    m_current = current;
    m_next = next;
}

// Sector 0 is written first, so the mask 0b000011 becomes 110000.
std::string Game::saveText() const {
    std::string text;
    for (const Target& target : m_targets) {
        for (int sector = 0; sector < kSectors; ++sector) text += target.filled >> sector & 1 ? '1' : '0';
        text += ',';
    }
    return text + fmt::format("{},{},{},{},{}", m_current.type, m_current.angle, m_next.type, m_next.angle, m_score);
}

// Fields are parsed into locals and assigned only after the last check, which keeps a failure from
// leaving half a run.
Status Game::restore(std::string_view text) {
    const std::vector<std::string_view> fields = splitFields(text, ',');
    if (fields.size() != 11) return fail("{} fields, not 11", fields.size());
    std::array<Target, kTargets> targets{};
    for (int i = 0; i < kTargets; ++i) {
        if (fields[i].size() != kSectors) return fail("target {} has {} sectors", i, fields[i].size());
        for (int sector = 0; sector < kSectors; ++sector) {
            const char c = fields[i][sector];
            if (c != '0' && c != '1') return fail("target {} has the sector '{}'", i, c);
            if (c == '1') targets[i].filled |= 1u << sector;
        }
        // A full target would have burst, and would never take a slice again.
        if (targets[i].full()) return fail("target {} is full", i);
    }
    const auto current = sliceOf(fields[6], fields[7]);
    if (!current) return current.failure();
    const auto next = sliceOf(fields[8], fields[9]);
    if (!next) return next.failure();
    const auto score = parseCount(fields[10], kMaxScore);
    if (!score) return score.failure();
    bool fits = false;
    for (const Target& target : targets) fits = fits || target.fits(*current);
    if (!fits) return fail("the current slice fits nowhere: the run had ended");
    m_targets = targets;
    m_current = *current;
    m_next = *next;
    m_score = *score;
    return {};
}

}  // namespace minigames::slices
