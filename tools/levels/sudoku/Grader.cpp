/*
 * Grades a Sudoku by playing it the way a person would and noting the hardest technique that was
 * needed. A board keeps the placed digits beside a bit mask of candidates for each open cell, and
 * each technique looks for one deduction, applies it and reports whether anything changed. The
 * grading loop goes back to the easiest technique after every success, so a harder one runs only
 * when all easier ones are stuck. Singles place digits; the other techniques only strike
 * candidates, which in time opens new singles.
 */
#include "levels/sudoku/Grader.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace levels::numbers {
namespace {

using namespace sudoku;
using Mask = unsigned;
// Bits 1 to 9 are set: digit d is bit d, and bit 0 stays unused so that no shift needs an offset.
constexpr Mask kAllDigits = 0x3FE;

/// The 27 rows, columns and blocks.
const std::vector<std::array<int, kSide>>& units() {
    // Built on the first call and kept, so the returned reference stays valid. Row i, column i and
    // block i follow one another, and this order decides which of several possible deductions is
    // found first.
    static const auto all = [] {
        std::vector<std::array<int, kSide>> list;
        for (int i = 0; i < kSide; ++i) {
            std::array<int, kSide> row{}, column{};
            for (int j = 0; j < kSide; ++j) row[j] = i * kSide + j, column[j] = j * kSide + i;
            list.push_back(row);
            list.push_back(column);
            list.push_back(cellsOfBlock(i));
        }
        return list;
    }();
    return all;
}

// A placed cell has a nonzero digit and an empty mask; an open cell has digit 0 and the digits
// still possible. Techniques must change the board through `place` and `remove`, which keep that
// split.
class Board {
public:
    explicit Board(const Grid& givens) {
        // The masks must be full before the first given is placed, because placing strikes bits
        // from the cells it sees.
        m_candidates.fill(kAllDigits);
        for (int cell = 0; cell < kCells; ++cell)
            if (givens[cell] != 0) place(cell, givens[cell]);
    }

    bool done() const {
        return std::ranges::all_of(m_digits, [](int digit) { return digit != 0; });
    }
    // An open cell without candidates is a contradiction. The test for digit 0 is needed because
    // placed cells have empty masks too.
    bool broken() const {
        for (int cell = 0; cell < kCells; ++cell)
            if (m_digits[cell] == 0 && m_candidates[cell] == 0) return true;
        return false;
    }

    // With one bit left, the count of trailing zeros is the digit itself: mask 0x20 has five, so 5
    // is placed.
    bool nakedSingle() {
        for (int cell = 0; cell < kCells; ++cell) {
            if (m_digits[cell] == 0 && std::popcount(m_candidates[cell]) == 1) {
                place(cell, std::countr_zero(m_candidates[cell]));
                return true;
            }
        }
        return false;
    }

    bool hiddenSingle() {
        for (const auto& unit : units()) {
            for (int digit = 1; digit <= kSide; ++digit) {
                // `only` holds the last place found and means something just when `count` ends at
                // 1. A digit already placed in the unit counts 0, since its cells lost that
                // candidate.
                int only = -1, count = 0;
                for (const int cell : unit)
                    if (m_digits[cell] == 0 && (m_candidates[cell] >> digit & 1)) only = cell, ++count;
                if (count == 1) {
                    place(only, digit);
                    return true;
                }
            }
        }
        return false;
    }

    /// A digit confined to one line within a block, or to one block within a line, leaves the rest of the other.
    bool lockedCandidates() {
        // Trying every ordered pair of units covers both directions, block to line and line to
        // block. Units that share no cell drop out by themselves, as no candidate of `a` lies in
        // `b`.
        const auto& all = units();
        for (const auto& a : all) {
            for (const auto& b : all) {
                if (&a == &b) continue;
                for (int digit = 1; digit <= kSide; ++digit) {
                    const Mask bit = Mask{1} << digit;
                    // `any` guards the empty case: a digit already placed in `a` has no candidates
                    // there, would pass as confined to every `b`, and would be struck from it
                    // without reason.
                    bool any = false, confined = true;
                    for (const int cell : a) {
                        if (m_digits[cell] != 0 || !(m_candidates[cell] & bit)) continue;
                        any = true;
                        confined = confined && std::ranges::find(b, cell) != b.end();
                    }
                    if (!any || !confined) continue;
                    bool changed = false;
                    for (const int cell : b)
                        if (std::ranges::find(a, cell) == a.end()) changed |= remove(cell, bit);
                    // A pattern that strikes nothing is passed over. Returning true for it would
                    // make `gradeOf` find the same pattern for ever.
                    if (changed) return true;
                }
            }
        }
        return false;
    }

    /// Two cells of a unit with the same two candidates; or two digits that only two cells of a unit can take.
    bool pair() {
        for (const auto& unit : units()) {
            for (int i = 0; i < kSide; ++i) {
                for (int j = i + 1; j < kSide; ++j) {
                    const int a = unit[i], b = unit[j];
                    if (m_digits[a] || m_digits[b]) continue;
                    // Equal masks of two digits use up both cells, so the rest of the unit loses
                    // both digits.
                    const Mask both = m_candidates[a];
                    if (std::popcount(both) == 2 && m_candidates[b] == both) {
                        bool changed = false;
                        for (const int cell : unit)
                            if (cell != a && cell != b) changed |= remove(cell, both);
                        if (changed) return true;
                    }
                }
            }
            for (int d = 1; d <= kSide; ++d) {
                for (int e = d + 1; e <= kSide; ++e) {
                    // `placesOf` lists cells in unit order, so equal vectors mean the same two
                    // cells. For digits 2 and 7 `keep` is 0x84, and a cell with 2, 5 and 7 is left
                    // with 2 and 7.
                    const std::vector<int> ds = placesOf(unit, d), es = placesOf(unit, e);
                    if (ds.size() != 2 || ds != es) continue;
                    const Mask keep = (Mask{1} << d) | (Mask{1} << e);
                    bool changed = false;
                    for (const int cell : ds) changed |= remove(cell, kAllDigits & ~keep);
                    if (changed) return true;
                }
            }
        }
        return false;
    }

    /// A digit that two rows can take only in the same two columns leaves those columns elsewhere, and the same
    /// with rows and columns swapped.
    bool xWing() {
        for (int along = 0; along < 2; ++along) {
            // Maps line i and position j to a cell: a row and its column on the first pass, a
            // column and its row on the second, so one body serves both.
            const auto line = [&](int i, int j) { return along == 0 ? i * kSide + j : j * kSide + i; };
            for (int digit = 1; digit <= kSide; ++digit) {
                const Mask bit = Mask{1} << digit;
                // Bit j of `spots[i]` says that line i can take the digit at position j. Two lines
                // match when both masks are, say, 0b10010: positions 1 and 4, which are then
                // cleared in the other seven lines.
                std::array<unsigned, kSide> spots{};
                for (int i = 0; i < kSide; ++i)
                    for (int j = 0; j < kSide; ++j)
                        if (m_digits[line(i, j)] == 0 && (m_candidates[line(i, j)] & bit)) spots[i] |= 1u << j;
                for (int i = 0; i < kSide; ++i) {
                    if (std::popcount(spots[i]) != 2) continue;
                    for (int k = i + 1; k < kSide; ++k) {
                        if (spots[k] != spots[i]) continue;
                        bool changed = false;
                        for (int other = 0; other < kSide; ++other) {
                            if (other == i || other == k) continue;
                            for (int j = 0; j < kSide; ++j)
                                if (spots[i] >> j & 1) changed |= remove(line(other, j), bit);
                        }
                        if (changed) return true;
                    }
                }
            }
        }
        return false;
    }

    /// A pivot with candidates xy sees a cell with xz and one with yz: no cell that sees both wings holds z.
    bool xyWing() {
        for (int pivot = 0; pivot < kCells; ++pivot) {
            const Mask xy = m_candidates[pivot];
            if (m_digits[pivot] || std::popcount(xy) != 2) continue;
            for (int a = 0; a < kCells; ++a) {
                const Mask xz = m_candidates[a];
                // The first wing shares exactly one digit with the pivot; a wing with the same two
                // candidates would leave no z.
                if (m_digits[a] || !sees(pivot, a) || std::popcount(xz) != 2 || std::popcount(xz & xy) != 1) continue;
                for (int b = 0; b < kCells; ++b) {
                    const Mask yz = m_candidates[b];
                    if (b == a || m_digits[b] || !sees(pivot, b) || std::popcount(yz) != 2) continue;
                    // With pivot {1, 2} and first wing {1, 3}, z is 3 and the second wing must be
                    // exactly {2, 3}. Whichever digit the pivot takes, one wing becomes 3.
                    const Mask z = xz & ~xy;
                    if (yz != ((xy & ~xz) | z)) continue;
                    bool changed = false;
                    for (int cell = 0; cell < kCells; ++cell)
                        if (cell != pivot && sees(cell, a) && sees(cell, b)) changed |= remove(cell, z);
                    if (changed) return true;
                }
            }
        }
        return false;
    }

private:
    // Clearing the cell's own mask takes it out of later searches, and striking the digit from all
    // cells it sees keeps the masks in step with the digits.
    void place(int cell, int digit) {
        m_digits[cell] = digit;
        m_candidates[cell] = 0;
        for (int other = 0; other < kCells; ++other)
            if (sees(cell, other)) m_candidates[other] &= ~(Mask{1} << digit);
    }
    // Returns true only if a candidate really went. Callers gather this with `|=`, which still
    // runs the call once `changed` is true, so all strikes of one pattern happen together and
    // count as one step.
    bool remove(int cell, Mask digits) {
        if (m_digits[cell] != 0 || !(m_candidates[cell] & digits)) return false;
        m_candidates[cell] &= ~digits;
        return true;
    }
    std::vector<int> placesOf(const std::array<int, kSide>& unit, int digit) const {
        std::vector<int> places;
        for (const int cell : unit)
            if (m_digits[cell] == 0 && (m_candidates[cell] >> digit & 1)) places.push_back(cell);
        return places;
    }

    Grid m_digits{};
    std::array<Mask, kCells> m_candidates{};
};

}  // namespace

// A full grid comes back as `None` with 0 steps. A board that breaks or gets stuck is `Beyond`,
// with the steps made until then.
Grade gradeOf(const Grid& givens) {
    Board board(givens);
    Grade grade;
    using Step = bool (Board::*)();
    // The order must follow `Technique`, easiest first, as the first entry that succeeds is the
    // one charged for the step.
    const std::pair<Technique, Step> ladder[] = {
        {Technique::NakedSingle, &Board::nakedSingle},
        {Technique::HiddenSingle, &Board::hiddenSingle},
        {Technique::LockedCandidates, &Board::lockedCandidates},
        {Technique::Pair, &Board::pair},
        {Technique::XWing, &Board::xWing},
        {Technique::XYWing, &Board::xyWing},
    };
    // The loop ends because each successful step fills a cell or removes at least one candidate,
    // and neither is ever undone.
    while (!board.done()) {
        if (board.broken()) return {Technique::Beyond, grade.steps};
        bool moved = false;
        for (const auto& [technique, step] : ladder) {
            if ((board.*step)()) {
                // The maximum keeps an earlier hard step on record when singles finish the board.
                grade.hardest = std::max(grade.hardest, technique);
                ++grade.steps;
                moved = true;
                break;
            }
        }
        if (!moved) return {Technique::Beyond, grade.steps};
    }
    return grade;
}

}  // namespace levels::numbers
