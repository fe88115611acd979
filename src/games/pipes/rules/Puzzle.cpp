/*
 * Holds the state of a game on one Level: a rotation for each piece, the pieces that hints have
 * locked, the taps that can be undone and the order in which hints set pieces. Taps, undo and
 * hints change the rotations, and flood() works out the water afresh from them without changing
 * anything. Saving writes rotations and hint state, while restoring rebuilds and checks them in a
 * second puzzle before taking them over. The Level is held by pointer, so it must outlive the
 * Puzzle.
 */
#include "games/pipes/rules/Puzzle.h"

#include <algorithm>
#include <numeric>

#include "base/NumberList.h"

namespace pipes {

Puzzle::Puzzle(const Level& level)
    : m_level(&level), m_rotations(level.pieces.size()), m_locked(level.pieces.size(), false) {
    for (std::size_t piece = 0; piece < level.pieces.size(); ++piece) m_rotations[piece] = level.pieces[piece].start;
    // The order holds places in `turnable`, not piece indexes, and starts as 0, 1, 2 and so on.
    m_hints.order.resize(level.turnable.size());
    std::iota(m_hints.order.begin(), m_hints.order.end(), 0);
}

// One locked half locks the whole cell, as its halves must turn together. An empty cell is never
// locked.
bool Puzzle::isCellLocked(int cell) const {
    const auto& pieces = m_level->piecesOf[cell];
    return std::ranges::any_of(pieces, [this](int piece) { return m_locked[piece]; });
}

Flood Puzzle::flood() const {
    const Level& level = *m_level;
    const int count = static_cast<int>(level.pieces.size());
    const auto isSink = [&](int piece) { return level.pieces[piece].shape == Shape::Sink; };

    // The pieces whose facing openings meet, and the number of openings that meet nothing.
    std::vector<std::vector<int>> joined(count);
    // An opening is unmet when it faces the edge, an empty cell or a closed side. A single one is
    // enough to keep a wet and matched board from being solved.
    int unmet = 0;
    for (int piece = 0; piece < count; ++piece) {
        for (const Side side : kSides) {
            if (!(openings(piece) & side)) continue;
            const int across = level.neighbour(level.pieces[piece].cell, side);
            bool met = false;
            if (across >= 0) {
                for (const int other : level.piecesOf[across]) {
                    if (!(openings(other) & opposite(side))) continue;
                    // Each join is found from both ends, so water can run either way through it.
                    joined[piece].push_back(other);
                    met = true;
                }
            }
            if (!met) ++unmet;
        }
    }

    // Each source in turn pours its colour out through the joins, deep first, the pieces in board order: a pipe
    // passes on the colours it holds when the water first reaches it, a source only its own, and a sink none. What
    // a pipe shows, and what a sink compares, depends on the order in which its primaries arrive.
    for (std::vector<int>& each : joined) std::ranges::sort(each);
    // The colours stand in order of arrival and without repeats. The comparison with a sink relies
    // on both.
    std::vector<std::vector<int>> carried(count);
    for (int piece = 0; piece < count; ++piece) {
        if (level.pieces[piece].shape == Shape::Source) carried[piece] = {level.pieces[piece].colour};
    }
    std::vector<bool> visited(count);
    const auto pour = [&](const auto& self, int piece) -> void {
        // A pipe already visited in this pour can still gain a colour from the loop below, but it
        // does not pour again until the next source. This also ends the recursion on loops of
        // pipe.
        if (visited[piece]) return;
        visited[piece] = true;
        for (const int other : joined[piece]) {
            // Read anew for each neighbour, so a colour that comes back from an earlier branch
            // goes on to the later ones.
            const std::vector<int> colours = carried[piece];
            // Only turning pieces take up colours, so a source reached by other water keeps its
            // own and pours that on.
            if (level.pieces[other].turns()) {
                for (const int colour : colours) {
                    if (std::ranges::count(carried[other], colour) == 0) carried[other].push_back(colour);
                }
            }
            if (!isSink(other)) self(self, other);
        }
    };
    for (int piece = 0; piece < count; ++piece) {
        if (level.pieces[piece].shape != Shape::Source) continue;
        // Cleared for each source, or a second colour could not flow through pipes that the first
        // has reached.
        visited.assign(count, false);
        pour(pour, piece);
    }

    Flood result;
    result.colours.resize(count);
    result.compared.resize(count);
    bool allWet = true;
    for (int piece = 0; piece < count; ++piece) {
        const Piece& each = level.pieces[piece];
        if (!each.turns()) {
            result.colours[piece] = result.compared[piece] = each.colour;
            continue;
        }
        const std::vector<int>& colours = carried[piece];
        int primaries = 0;
        // Colours arriving as 1, 3, 2 give the bits 2 | 8 | 4 = 14, shown as kAllPrimaries, but
        // the sink compares the mix of 1 and 3, which is 6.
        for (const int colour : colours) primaries |= 1 << colour;
        result.colours[piece] = shownColour(primaries);
        // The third primary sets the pipe cycling, and it keeps the mix of the first two until the next change.
        result.compared[piece] =
            colours.size() > 2 ? shownColour((1 << colours[0]) | (1 << colours[1])) : result.colours[piece];
        if (result.colours[piece] == kNoColour) allWet = false;
    }
    bool allMatched = true;
    for (int sink = 0; sink < count; ++sink) {
        if (!isSink(sink)) continue;
        const int wanted = level.pieces[sink].colour;
        const int matches = static_cast<int>(
            std::ranges::count_if(joined[sink], [&](int other) { return result.compared[other] == wanted; }));
        result.matchedPairs += matches;
        if (matches == 0) allMatched = false;
    }
    // Dry pipes and unmatched sinks together take none of these branches, so the verdict keeps its
    // initial value. Open means that all is wet and matched but some opening still leaks.
    if (allWet && allMatched) {
        result.verdict = unmet == 0 ? Verdict::Solved : Verdict::Open;
    } else if (allMatched) {
        result.verdict = Verdict::Unfilled;
    } else if (allWet) {
        result.verdict = Verdict::BadLink;
        for (int sink = 0; sink < count; ++sink) {
            if (isSink(sink) && isMismatched(sink, result.compared)) result.mismatched.push_back(sink);
        }
    }
    return result;
}

// Tells whether the cell in front of a sink holds a pipe of the wrong colour or a single piece
// that turns a closed side to it. The edge and an empty cell give false.
bool Puzzle::isMismatched(int sink, const std::vector<int>& colours) const {
    const Level& level = *m_level;
    // A sink has exactly one opening, so its mask is also a valid Side.
    const Side side = static_cast<Side>(openings(sink));
    const int across = level.neighbour(level.pieces[sink].cell, side);
    if (across < 0) return false;
    // A shut side of a crossing or a double elbow may belong to the half that does not face the sink.
    return std::ranges::any_of(level.piecesOf[across], [&](int other) {
        if (openings(other) & opposite(side)) return colours[other] != level.pieces[sink].colour;
        return level.pieces[other].kind == CellKind::Single;
    });
}

bool Puzzle::canTap(int cell) const {
    // The range check comes first because `piecesOf` is indexed with the cell.
    return cell >= 0 && cell < m_level->cellCount() && !m_level->piecesOf[cell].empty() && !isCellLocked(cell);
}

bool Puzzle::tap(int cell) {
    if (!canTap(cell)) return false;
    // Both halves of a crossing or double elbow turn by the same step, which keeps the distance
    // that restorePosition() checks.
    for (const int piece : m_level->piecesOf[cell]) {
        if (m_level->pieces[piece].turns()) m_rotations[piece] = (m_rotations[piece] + 1) & 3;
    }
    m_taps.push_back(cell);
    return true;
}

std::optional<int> Puzzle::runRollBack() {
    while (!m_taps.empty()) {
        const int cell = m_taps.back();
        m_taps.pop_back();
        // A hint may have fixed the cell since.
        if (isCellLocked(cell)) continue;
        for (const int piece : m_level->piecesOf[cell]) {
            // Three quarter turns forward are one back, and the sum never goes negative: 0 becomes
            // 3.
            if (m_level->pieces[piece].turns()) m_rotations[piece] = (m_rotations[piece] + 3) & 3;
        }
        return cell;
    }
    return std::nullopt;
}

// Takes only a permutation of the places in `turnable` and silently keeps the old order otherwise.
// With four turning pieces 2, 0, 3, 1 is taken, but 2, 0, 0, 1 is not.
void Puzzle::drawHintOrder(std::vector<int> order) {
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    std::vector<int> places(m_level->turnable.size());
    std::iota(places.begin(), places.end(), 0);
    if (sorted == places) m_hints.order = std::move(order);
}

std::optional<int> Puzzle::nextHint() const {
    // With fewer than three turning pieces a third of them rounds down to zero, and an earlier
    // hint would set nothing.
    if (m_level->turnable.size() < 3 || m_hints.count >= kMostHints) return std::nullopt;
    return m_hints.count;
}

// Sets and locks the piece at a place of `turnable`. A crossing or double elbow brings along every
// piece of its kind on the whole board, so its other half is never left behind. Pieces already
// locked are skipped, so `turned` names each piece once.
void Puzzle::fix(int place, std::vector<int>& turned) {
    const Level& level = *m_level;
    const int chosen = level.turnable[place];
    const CellKind kind = level.pieces[chosen].kind;
    for (const int piece : level.turnable) {
        const bool fixes = kind == CellKind::Single ? piece == chosen : level.pieces[piece].kind == kind;
        if (!fixes || m_locked[piece]) continue;
        m_locked[piece] = true;
        m_rotations[piece] = level.pieces[piece].answer;
        turned.push_back(piece);
    }
}

std::vector<int> Puzzle::layHint(int id) {
    std::vector<int> turned;
    // An id that is not the next one, or a board that takes no more hints, changes nothing.
    if (nextHint() != id) return turned;
    const int third = static_cast<int>(m_hints.order.size()) / 3;
    const bool last = id == kMostHints - 1;
    // With 8 turning pieces a third is 2, so an id before the last covers two places, starting at
    // twice the id. The last hint runs through the whole order, which also picks up the remainder
    // of the division.
    for (int k = last ? 0 : id * third; k < (last ? std::ssize(m_hints.order) : (id + 1) * third); ++k) {
        fix(m_hints.order[k], turned);
    }
    ++m_hints.count;
    return turned;
}

std::optional<int> Puzzle::tutorialCell(int step) const {
    if (step < 0 || step >= std::ssize(m_level->turnable)) return std::nullopt;
    return m_level->pieces[m_level->turnable[step]].cell;
}

bool Puzzle::lessonWants(int cell) const {
    for (const int piece : m_level->turnable) {
        // The rotation itself must match, not just the openings: a straight at 2 is still wanted
        // when its answer is 0.
        if (m_level->pieces[piece].cell == cell && m_rotations[piece] != m_level->pieces[piece].answer) return true;
    }
    return false;
}

std::optional<int> Puzzle::lessonCell() const {
    for (const int piece : m_level->turnable) {
        if (m_rotations[piece] != m_level->pieces[piece].answer) return m_level->pieces[piece].cell;
    }
    return std::nullopt;
}

// Leaves locks, taps and hints as they are.
void Puzzle::showAnswer() {
    for (std::size_t piece = 0; piece < m_rotations.size(); ++piece) m_rotations[piece] = m_level->pieces[piece].answer;
}

// Without hints the text holds the rotations alone. Otherwise the hint count and the whole order
// follow, so that the same hints can be laid again.
std::string Puzzle::savePosition() const {
    std::string text = joinNumbers(m_rotations);
    if (m_hints.count == 0) return text;
    std::vector<int> hints{m_hints.count};
    hints.insert(hints.end(), m_hints.order.begin(), m_hints.order.end());
    return text + '^' + joinNumbers(hints);
}

// Every check works on copies, and this puzzle changes only after the last one passes, so a
// failure leaves the game as it was.
Status Puzzle::restorePosition(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return numbers.failure();
    const std::size_t pieces = m_rotations.size();
    // The amount of numbers tells the two forms apart: 9 pieces of which 7 turn need either 9
    // numbers or 9 + 1 + 7 = 17.
    const bool hinted = numbers->size() == pieces + 1 + m_level->turnable.size();
    if (numbers->size() != pieces && !hinted) return fail("{} rotations for {} pieces", numbers->size(), pieces);
    const std::vector<int> rotations(numbers->begin(), numbers->begin() + static_cast<std::ptrdiff_t>(pieces));
    const Level& level = *m_level;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const int rotation = rotations[piece];
        if (rotation < 0 || rotation > 3) return fail("the rotation {} is out of range", rotation);
        if (!level.pieces[piece].turns() && rotation != level.pieces[piece].start) {
            return fail("the fixed piece {} has turned", piece);
        }
    }
    for (const auto& cellPieces : level.piecesOf) {
        if (cellPieces.size() != 2) continue;
        // The mask makes the distance wrap: halves that start at 1 and 0 are 1 apart, and so are 0
        // and 3, since -3 & 3 = 1.
        const int apart = (rotations[cellPieces[0]] - rotations[cellPieces[1]]) & 3;
        const int wanted = (level.pieces[cellPieces[0]].start - level.pieces[cellPieces[1]].start) & 3;
        if (apart != wanted) return fail("the halves of cell {} turned apart", level.pieces[cellPieces[0]].cell);
    }

    Puzzle restored(level);
    restored.m_hints.order = m_hints.order;
    if (hinted) {
        const int count = (*numbers)[pieces];
        std::vector<int> order(numbers->begin() + static_cast<std::ptrdiff_t>(pieces) + 1, numbers->end());
        restored.drawHintOrder(order);
        // drawHintOrder() reports nothing when it refuses an order, so the comparison detects it.
        if (restored.m_hints.order != order) return fail("the hint order is no order of the turning pieces");
        // The hints are laid again in their order, and every piece that they set must stand as they set it.
        for (int hint = 0; hint < count; ++hint) restored.layHint(hint);
        // layHint() ignores ids beyond the limit, so a count that is too high shows up as a
        // difference here.
        if (count < 1 || restored.m_hints.count != count) return fail("{} hints where the board takes them", count);
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            if (restored.m_locked[piece] && restored.m_rotations[piece] != rotations[piece]) {
                return fail("the piece {} that a hint set has turned", piece);
            }
        }
    }
    restored.m_rotations = rotations;
    if (restored.flood().solved()) return fail("the board is already solved");
    m_rotations = restored.m_rotations;
    m_locked = restored.m_locked;
    m_hints = restored.m_hints;
    // The old taps belong to the rotations just replaced, so undo cannot reach back past a
    // restore.
    m_taps.clear();
    return {};
}

}  // namespace pipes
