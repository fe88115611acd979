/*
 * Plays the stroke of a fill level: a touched cell extends it, cuts it back or leaves it alone.
 * The stroke and the jump cell behind each of its steps lie in two lists of equal length, while
 * flags per cell record visits, used bridge sides and used jumps. Whatever a step sets, retract
 * must clear again, or cells stay blocked or count as filled. Saved positions, the level's answer
 * and its check at loading are replayed through touch, so they obey the same rules as a finger.
 * LessonPath, at the end, trims a list of cells to what still lies ahead of the head.
 */
#include "games/fill/rules/Puzzle.h"

#include <algorithm>

#include "base/NumberList.h"

namespace fill {
namespace {

// Each list holds all four ways. A neighbour lies on one side of a cell only, so at most one way
// matches and the order does not change the result.
constexpr std::array<Direction, 4> kEntering{Direction::Left, Direction::Right, Direction::Up, Direction::Down};
constexpr std::array<Direction, 4> kBackward{Direction::Up, Direction::Down, Direction::Left, Direction::Right};
constexpr std::array<Direction, 4> kUndoing{Direction::Right, Direction::Left, Direction::Up, Direction::Down};

}  // namespace

// Keeps the address of the level, not a copy, so the level must outlive the puzzle and stay where
// it is.
Puzzle::Puzzle(const Level& level)
    : m_level(&level),
      m_visited(level.cellCount(), false),
      m_sides(level.cellCount(), {false, false, false, false}),
      m_jumped(level.cellCount(), {false, false, false, false}) {
    reset();
}

void Puzzle::reset() {
    std::fill(m_visited.begin(), m_visited.end(), false);
    for (auto& sides : m_sides) sides = {false, false, false, false};
    for (auto& jumped : m_jumped) jumped = {false, false, false, false};
    m_stroke = {m_level->start};
    // Entry i tells how the stroke reached its cell i: -1 for the start and for a step to a
    // neighbour, otherwise the jump cell that was stepped on. The two lists must grow and shrink
    // together.
    m_via = {-1};
    m_visited[m_level->start] = true;
}

bool Puzzle::solved() const {
    for (int cell = 0; cell < m_level->cellCount(); ++cell) {
        switch (m_level->cells[cell]) {
            case CellKind::Hidden: break;
            case CellKind::Bridge:
                // Each pass over a bridge uses two sides, one in and one out, so four used sides
                // mean two full passes. A stroke that ends on a bridge leaves at least one side
                // free and does not solve the level.
                if (std::ranges::count(m_sides[cell], true) != 4) return false;
                break;
            default:
                if (!m_visited[cell]) return false;
        }
    }
    return true;
}

Step Puzzle::touch(int cell) {
    if (cell < 0 || cell >= m_level->cellCount()) return Step::Nothing;
    if (m_level->isHidden(cell)) return Step::Nothing;
    const std::size_t before = m_stroke.size();
    // Has to run before the steps. Leaving a bridge for a plain cell does not test whether that
    // cell was visited; it relies on a visited one having become the head here. After a cut the
    // head is the touched cell itself, so the three calls below find nothing to do.
    const bool cut = cutBack(cell);
    const bool stepped = stepNormal(cell);
    const Step bridged = stepBridge(cell);
    const bool jumped = jump(cell);
    if (jumped) return Step::Jumped;
    if (stepped || bridged == Step::Extended) return Step::Extended;
    if (cut || bridged == Step::CutBack || m_stroke.size() < before) return Step::CutBack;
    return Step::Nothing;
}

// Handles plain cells only. A bridge can be on the stroke twice, so going back onto one is decided
// in stepBridge by its used sides.
bool Puzzle::cutBack(int cell) {
    if (m_level->isJump(head()) || !plain(cell) || !m_visited[cell]) return false;
    const auto last = std::ranges::find(m_stroke.rbegin(), m_stroke.rend(), cell);
    if (last == m_stroke.rend()) return false;
    // Turns the reverse iterator into an index: in the stroke 0, 1, 2, 3 a touch on 1 gives 2 - 1
    // = 1, and the cut leaves 0, 1. Touching the head gives the last index, which is no cut.
    const auto position = static_cast<int>(m_stroke.rend() - last) - 1;
    if (position + 1 == std::ssize(m_stroke)) return false;
    cutBackTo(position, false);
    return true;
}

void Puzzle::cutBackTo(int position, bool everyUndo) {
    while (std::ssize(m_stroke) > position + 1) retract(everyUndo);
}

// Takes off the last step and needs at least two cells on the stroke. The flags are cleared before
// pop, because undoJump reads the last entry of m_via.
void Puzzle::retract(bool everyUndo) {
    const int from = m_stroke[m_stroke.size() - 2];
    const int to = m_stroke.back();
    undoNormal(from, to);
    const bool jumped = undoJump(from, to);
    if (everyUndo || !jumped) undoBridge(from, to);
    pop();
}

bool Puzzle::stepNormal(int cell) {
    const int from = head();
    if (!plain(from) || !plain(cell) || m_visited[cell]) return false;
    for (const Direction way : kDirections) {
        if (nb(from, way) != cell) continue;
        m_visited[cell] = true;
        push(cell);
        return true;
    }
    return false;
}

// Covers the steps with a bridge at one end or both. A side is marked on the bridge where the
// stroke crosses it: going Right from cell 4 onto bridge 5 uses the Left side of 5. The stroke may
// leave by any free side, so it can also turn on a bridge.
Step Puzzle::stepBridge(int cell) {
    const int from = head();
    if (m_level->isJump(from) || m_level->isJump(cell)) return Step::Nothing;
    const bool fromBridge = m_level->isBridge(from);
    const bool toBridge = m_level->isBridge(cell);
    Step step = Step::Nothing;
    if (!fromBridge && toBridge) {
        for (const Direction way : kEntering) {
            if (nb(from, way) == cell && sideFree(cell, opposite(way))) {
                push(cell);
                setSide(cell, opposite(way), true);
                step = Step::Extended;
                break;
            }
        }
        if (step == Step::Nothing) {
            // Back onto the bridge that the head was entered from.
            for (const Direction way : kBackward) {
                // The head is plain, so it is on the stroke once and has not been left yet. A used
                // side towards it therefore means the last step came off this bridge, and one pop
                // undoes it.
                if (nb(from, way) == cell && !sideFree(cell, opposite(way))) {
                    m_visited[from] = false;
                    pop();
                    setSide(cell, opposite(way), false);
                    step = Step::CutBack;
                    break;
                }
            }
        }
    } else if (fromBridge && !toBridge) {
        for (const Direction way : kEntering) {
            if (nb(from, way) == cell && sideFree(from, way)) {
                push(cell);
                m_visited[cell] = true;
                setSide(from, way, true);
                step = Step::Extended;
                break;
            }
        }
    } else if (fromBridge && toBridge) {
        for (const Direction way : kEntering) {
            if (nb(from, way) == cell && sideFree(from, way) && sideFree(cell, opposite(way))) {
                push(cell);
                setSide(from, way, true);
                setSide(cell, opposite(way), true);
                step = Step::Extended;
                break;
            }
        }
        if (step == Step::Nothing) {
            for (const Direction way : kEntering) {
                // Both facing sides are used, so the stroke has already run between these two
                // bridges. It is cut back to the latest visit of the touched one, as an earlier
                // visit may lie further down the stroke.
                if (nb(from, way) != cell || sideFree(from, way) || sideFree(cell, opposite(way))) continue;
                const auto last = std::ranges::find(m_stroke.rbegin(), m_stroke.rend(), cell);
                if (last != m_stroke.rend()) {
                    cutBackTo(static_cast<int>(m_stroke.rend() - last) - 1, true);
                    step = Step::CutBack;
                }
                break;
            }
        }
    }
    refreshBridges();
    return step;
}

// Enters a jump cell and leaves its partner the same way, landing on the cell beyond. On 4 columns
// with the pair 1 and 9, a touch on 1 from head 0 goes Right and lands on 10. Neither jump cell
// joins the stroke; only 10 does, with 1 in m_via. If the cell beyond is off the grid, a hole, a
// jump, a visited plain cell or a bridge with that side used, nothing changes.
bool Puzzle::jump(int cell) {
    const int from = head();
    if (m_level->isJump(from) || !m_level->isJump(cell)) return false;
    const int other = m_level->partner(cell);
    if (other < 0 || m_visited[cell] || m_visited[other]) {
        refreshBridges();
        return false;
    }
    bool done = false;
    const auto land = [&](Direction way, int beyond) {
        m_stroke.push_back(beyond);
        m_via.push_back(cell);
        m_visited[cell] = true;
        m_visited[other] = true;
        m_jumped[cell][index(way)] = true;
        m_jumped[other][index(way)] = true;
        // This side is still free: it is used only by a jump through this cell, which would have
        // marked the cell visited.
        if (m_level->isBridge(from)) setSide(from, way, true);
        done = true;
    };
    for (const Direction way : kEntering) {
        if (nb(from, way) != cell) continue;
        const int beyond = nb(other, way);
        if (beyond >= 0 && plain(beyond) && !m_visited[beyond]) {
            land(way, beyond);
            m_visited[beyond] = true;
            break;
        }
    }
    if (!done) {
        for (const Direction way : kBackward) {
            if (nb(from, way) != cell) continue;
            const int beyond = nb(other, way);
            if (beyond >= 0 && m_level->isBridge(beyond) && sideFree(beyond, opposite(way))) {
                land(way, beyond);
                setSide(beyond, opposite(way), true);
                break;
            }
        }
    }
    refreshBridges();
    return done;
}

void Puzzle::undoNormal(int from, int to) {
    if (!plain(from) || !plain(to)) return;
    for (const Direction way : kUndoing) {
        if (nb(from, way) == to) {
            m_visited[to] = false;
            return;
        }
    }
}

// Finds the pair again from the two ends: the jump cell beside from and, against the same way, the
// one beside to. Returns false for a step that was no jump, so that retract goes on to undoBridge.
bool Puzzle::undoJump(int from, int to) {
    for (const Direction way : kEntering) {
        const int first = nb(from, way);
        const int second = nb(to, opposite(way));
        if (first < 0 || second < 0 || !m_level->isJump(first) || !m_level->isJump(second)) continue;
        if (m_level->jumpId[first] != m_level->jumpId[second]) continue;
        if (!m_jumped[first][index(way)] || !m_jumped[second][index(way)]) continue;
        // The flags alone would also take a plain step that happens to lie beside the pair for a jump.
        if (m_via.back() != first) continue;
        m_visited[first] = false;
        m_visited[second] = false;
        m_jumped[first] = {false, false, false, false};
        m_jumped[second] = {false, false, false, false};
        // For a bridge this holds only until refreshBridges, called through undoBridge, sets the
        // flag from the sides still in use. An earlier pass over it thus keeps it visited.
        m_visited[to] = false;
        undoBridge(from, first);
        undoBridge(second, to);
        return true;
    }
    return false;
}

// Frees the sides that one step had used. Either end may also be a jump cell, since undoJump calls
// this once for each half of a jump.
void Puzzle::undoBridge(int from, int to) {
    const bool fromBridge = m_level->isBridge(from);
    const bool toBridge = m_level->isBridge(to);
    if (!fromBridge && toBridge) {
        for (const Direction way : kBackward) {
            if (nb(from, way) == to && !sideFree(to, opposite(way))) {
                setSide(to, opposite(way), false);
                break;
            }
        }
    } else if (fromBridge && toBridge) {
        for (const Direction way : kEntering) {
            if (nb(from, way) == to && !sideFree(from, way) && !sideFree(to, opposite(way))) {
                setSide(from, way, false);
                setSide(to, opposite(way), false);
                break;
            }
        }
    } else if (fromBridge && !toBridge) {
        for (const Direction way : kBackward) {
            if (nb(from, way) == to && !sideFree(from, way)) {
                setSide(from, way, false);
                m_visited[to] = false;
                break;
            }
        }
    }
    refreshBridges();
}

// For a bridge the visited flag is derived from its sides, so this has to follow a change of
// sides.
void Puzzle::refreshBridges() {
    for (int cell = 0; cell < m_level->cellCount(); ++cell) {
        if (m_level->isBridge(cell)) m_visited[cell] = std::ranges::count(m_sides[cell], true) > 0;
    }
}

std::vector<Segment> Puzzle::segments() const {
    std::vector<Segment> shown;
    for (std::size_t at = 1; at < m_stroke.size(); ++at) {
        // A jump shows as two pieces with a gap between the pair: from 0 over 1 and 9 to 10 gives
        // 0-1 and 9-10.
        if (const int first = m_via[at]; first >= 0) {
            shown.push_back({m_stroke[at - 1], first});
            shown.push_back({m_level->partner(first), m_stroke[at]});
        } else {
            shown.push_back({m_stroke[at - 1], m_stroke[at]});
        }
    }
    return shown;
}

void Puzzle::push(int cell) {
    m_stroke.push_back(cell);
    m_via.push_back(-1);
}

void Puzzle::pop() {
    m_stroke.pop_back();
    m_via.pop_back();
}

void Puzzle::showAnswer() {
    reset();
    // The level's own solution has been followed once already, when the level was read.
    (void)follow(m_level->solution);
}

// Plays on from the present head without resetting, so it belongs on a new puzzle or right after
// reset. On failure the steps already played stay on the stroke.
Status Puzzle::follow(const std::vector<int>& cells) {
    if (cells.empty() || cells.front() != m_level->start) return fail("does not begin on the start");
    for (std::size_t at = 1; at < cells.size(); ++at) {
        const int cell = cells[at];
        if (cell < 0 || cell >= m_level->cellCount()) return fail("leaves the grid at {}", cell);
        const std::size_t length = m_stroke.size();
        int expected = cell;
        if (m_level->isJump(cell)) {
            if (at + 2 >= cells.size() || cells[at + 1] != m_level->partner(cell)) {
                return fail("steps on the jump {} without its partner and the cell beyond", cell);
            }
            // In 0, 1, 9, 10 with the pair 1 and 9, only 1 is touched. The head must then be 10,
            // and the index skips the two cells that the jump covered.
            expected = cells[at + 2];
            at += 2;
        }
        touch(cell);
        // Each touch must add exactly one cell. A list that returns to a visited plain cell would
        // cut the stroke back, and fails here.
        if (m_stroke.size() != length + 1 || head() != expected) return fail("cannot go on to {}", expected);
    }
    return {};
}

// Writes the form that follow reads, with both jump cells put back between the ends of a jump.
std::string Puzzle::savePosition() const {
    std::vector<int> cells{m_stroke.front()};
    for (std::size_t at = 1; at < m_stroke.size(); ++at) {
        // A jump: onto its cell, then out of its partner.
        if (const int first = m_via[at]; first >= 0) {
            cells.push_back(first);
            cells.push_back(m_level->partner(first));
        }
        cells.push_back(m_stroke[at]);
    }
    return joinNumbers(cells);
}

Status Puzzle::restorePosition(std::string_view text) {
    const auto cells = parseNumbers(text);
    if (!cells) return cells.failure();
    // Replays on a second puzzle, so a text that fails leaves the present stroke untouched.
    Puzzle saved(*m_level);
    if (const Status played = saved.follow(*cells); !played) return fail("the stroke {}", played.error());
    if (saved.solved()) return fail("the stroke fills the grid");
    *this = std::move(saved);
    return {};
}

// What is dropped does not come back. A head that is not in the list empties it, after which
// allows accepts any cell and ahead returns nothing.
void LessonPath::dropBefore(int head) {
    const auto found = std::ranges::find(m_cells, head);
    m_cells.erase(m_cells.begin(), found);
}

bool LessonPath::allows(int head, int cell) {
    dropBefore(head);
    // The first cell left is the head itself, so the second is the only one allowed next. With
    // fewer than two left there is nothing to hold the stroke to.
    return m_cells.size() < 2 || m_cells[1] == cell;
}

std::vector<int> LessonPath::ahead(int head) {
    dropBefore(head);
    return m_cells;
}

}  // namespace fill
