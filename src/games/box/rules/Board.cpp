/*
 * Holds the boxes twice, as a grid of list places and as a list of pieces, and plays moves on both
 * while recording the beats as phases. Cells count along the rows from the bottom left, so on 5
 * columns cell 7 is column 2 of row 1. moveFor turns a swipe into a Move, play carries it out, and
 * settle then alternates fall and clear until the board rests. A cleared box keeps its place in
 * the list, so the places named in phases stay valid.
 */
#include "games/box/rules/Board.h"

#include <algorithm>
#include <array>

#include "base/GridCells.h"
namespace box {

int neighbour(int columns, int rows, int cell, Direction direction) {
    return cellToward(columns, rows, cell, direction);
}

// The cells must be neighbours: whatever is not up, down or left comes out as Right. Up and Down
// are tested first, so that on a board one column wide, where the cell above is also from + 1, a
// step up is not read as sideways.
Direction directionOf(int columns, int from, int to) {
    if (to == from + columns) return Direction::Up;
    if (to == from - columns) return Direction::Down;
    return to == from - 1 ? Direction::Left : Direction::Right;
}

// Needs cells that are distinct and on the board, since it indexes the grid unchecked;
// Level::parse tests both beforehand.
Board::Board(int columns, int rows, const std::vector<Box>& boxes)
    : m_columns(columns), m_rows(rows), m_count(static_cast<int>(boxes.size())), m_grid(columns * rows, -1) {
    for (const Box& each : boxes) {
        m_grid[each.cell] = static_cast<int>(m_pieces.size());
        m_pieces.push_back({each.cell, each.kind, true});
    }
}

// Leaves the box's old cell as it was, so the caller must empty or refill it, as the two calls of
// a swap do for each other.
void Board::put(int box, int cell) {
    m_pieces[box].cell = cell;
    m_grid[cell] = box;
}

std::optional<Move> Board::moveFor(int cell, Direction direction) const {
    if (cell < 0 || cell >= static_cast<int>(m_grid.size()) || m_grid[cell] < 0) return std::nullopt;
    const int to = neighbour(m_columns, m_rows, cell, direction);
    if (to < 0) return std::nullopt;
    if (m_grid[to] >= 0) return Move{cell, to, true};
    if (direction == Direction::Up || direction == Direction::Down) return std::nullopt;
    return Move{cell, to, false};
}

std::vector<Move> Board::moves() const {
    std::vector<Move> all;
    for (int cell = 0; cell < static_cast<int>(m_grid.size()); ++cell) {
        if (m_grid[cell] < 0) continue;
        const int kind = kindAt(cell);
        // Down is left out because a swap downwards is the lower box's swap up, and no box slides
        // down.
        for (const Direction direction : {Direction::Right, Direction::Up, Direction::Left}) {
            const auto move = moveFor(cell, direction);
            if (!move) continue;
            // A swap to the left is the swap to the right of the other box; a swap of alike boxes changes nothing.
            if (move->swap && (direction == Direction::Left || kindAt(move->to) == kind)) continue;
            all.push_back(*move);
        }
    }
    return all;
}

Cascade Board::play(const Move& move) {
    Cascade cascade;
    const int cells = static_cast<int>(m_grid.size());
    // A move that does not fit the board, such as one of a box that has gone, moves nothing.
    if (move.from < 0 || move.to < 0 || move.from >= cells || move.to >= cells || m_grid[move.from] < 0 ||
        (m_grid[move.to] >= 0) != move.swap) {
        return cascade;
    }
    const int box = m_grid[move.from];
    if (move.swap) {
        const int other = m_grid[move.to];
        put(box, move.to);
        put(other, move.from);
        cascade.phases.push_back({Phase::Kind::Swap, {{box, move.from, move.to}, {other, move.to, move.from}}, {}});
    } else {
        m_grid[move.from] = -1;
        put(box, move.to);
        cascade.phases.push_back({Phase::Kind::Slide, {{box, move.from, move.to}}, {}});
    }
    settle(cascade);
    return cascade;
}

void Board::settle(Cascade& cascade) {
    // Falling comes first, because a slide can leave a box hanging, and runs count only once the
    // boxes are down. Each clear removes at least three boxes, so the loop ends.
    do {
        fall(cascade);
    } while (clear(cascade));
}

bool Board::fall(Cascade& cascade) {
    std::vector<int> from(m_pieces.size(), -1);
    bool fell = false;
    for (int column = 0; column < m_columns; ++column) {
        // The lowest row not yet filled in this column. With boxes in rows 0, 2 and 3, the one in
        // row 2 drops to 1 and the one in row 3 to 2.
        int floor = 0;
        for (int row = 0; row < m_rows; ++row) {
            const int cell = row * m_columns + column;
            const int box = m_grid[cell];
            if (box < 0) continue;
            if (row != floor) {
                from[box] = cell;
                m_grid[cell] = -1;
                put(box, floor * m_columns + column);
                fell = true;
            }
            ++floor;
        }
    }
    if (!fell) return false;
    Phase phase{Phase::Kind::Fall, {}, {}};
    for (int box = 0; box < static_cast<int>(m_pieces.size()); ++box) {
        if (from[box] >= 0) phase.motions.push_back({box, from[box], m_pieces[box].cell});
    }
    cascade.phases.push_back(std::move(phase));
    return true;
}

// Takes at most one group of each kind per call; a second run of that kind waits for the next
// round of settle, after the boxes have fallen.
bool Board::clear(Cascade& cascade) {
    struct Candidate {
        int box = 0;
        std::vector<int> across;
        std::vector<int> upright;
        // Counts both lines, even one too short to clear: two beside and one above make 3, which
        // beats two beside alone.
        int size() const { return static_cast<int>(across.size() + upright.size()); }
    };
    const auto walk = [&](int cell, int kind, Direction direction, std::vector<int>& into) {
        for (int next = neighbour(m_columns, m_rows, cell, direction); next >= 0 && kindAt(next) == kind;
             next = neighbour(m_columns, m_rows, next, direction)) {
            into.push_back(next);
        }
    };
    // The best candidate of each kind: the first with the most cells in line with it.
    std::array<std::optional<Candidate>, kKinds + 1> best;
    // Kinds join when first seen, yet a later box may replace the kept one, hence the sort below:
    // kind 1 kept at box 0 and then at box 5, with kind 2 at box 3, gives the order 2, 1.
    std::vector<int> order;
    for (int box = 0; box < static_cast<int>(m_pieces.size()); ++box) {
        const Piece& piece = m_pieces[box];
        if (!piece.alive) continue;
        Candidate candidate{box, {}, {}};
        walk(piece.cell, piece.kind, Direction::Up, candidate.upright);
        walk(piece.cell, piece.kind, Direction::Down, candidate.upright);
        walk(piece.cell, piece.kind, Direction::Left, candidate.across);
        walk(piece.cell, piece.kind, Direction::Right, candidate.across);
        if (candidate.across.size() < 2 && candidate.upright.size() < 2) continue;
        auto& kept = best[piece.kind];
        if (!kept) {
            kept = std::move(candidate);
            order.push_back(piece.kind);
        } else if (candidate.size() > kept->size()) {
            kept = std::move(candidate);
        }
    }
    if (order.empty()) return false;
    // The kinds in the order in which their kept candidates stand in the list.
    std::ranges::sort(order, {}, [&](int kind) { return best[kind]->box; });
    Phase phase{Phase::Kind::Clear, {}, {}};
    const auto take = [&](int cell) {
        const int box = m_grid[cell];
        if (box < 0) return;
        phase.cleared.push_back({box, cell, cell});
        m_grid[cell] = -1;
        m_pieces[box].alive = false;
        m_pieces[box].cell = -1;
        --m_count;
    };
    for (const int kind : order) {
        const Candidate& kept = *best[kind];
        take(m_pieces[kept.box].cell);
        // A line goes only with two or more cells besides the box itself, so a single alike
        // neighbour beside an upright run stays.
        if (kept.across.size() >= 2) std::ranges::for_each(kept.across, take);
        if (kept.upright.size() >= 2) std::ranges::for_each(kept.upright, take);
    }
    cascade.phases.push_back(std::move(phase));
    ++cascade.clears;
    return true;
}

// A false result does not mean that the board can still be solved, since only the numbers left are
// counted, not where the boxes stand.
bool Board::stranded() const {
    std::array<int, kKinds + 1> counts{};
    for (const Piece& piece : m_pieces) {
        if (piece.alive) ++counts[piece.kind];
    }
    return std::ranges::any_of(counts, [](int count) { return count == 1 || count == 2; });
}

std::vector<Box> Board::boxes() const {
    std::vector<Box> left;
    for (const Piece& piece : m_pieces) {
        if (piece.alive) left.push_back({piece.cell, piece.kind});
    }
    return left;
}

std::string Board::picture() const {
    std::string text(m_grid.size(), '.');
    for (int cell = 0; cell < static_cast<int>(m_grid.size()); ++cell) {
        if (m_grid[cell] >= 0) text[cell] = static_cast<char>('0' + kindAt(cell));
    }
    return text;
}

}  // namespace box
