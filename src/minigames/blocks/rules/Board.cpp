/*
 * Holds the board's rules: where a piece fits, what a drop writes, and what it clears and scores.
 * A cell's colour is separate from its filled flag, so a preview or a line clear can leave a
 * colour on an empty cell, and `reviveColor` counts those too. `place` and `preview` do not test
 * the fit, so the caller has to ask `fits` first. Both clears collect all their cells before
 * emptying one, so that overlapping lines and several groups are judged on the same board.
 */
#include "minigames/blocks/rules/Board.h"

#include <algorithm>

namespace minigames::blocks {

bool Board::fits(const Piece& piece, Spot corner) const {
    if (corner.row < 0 || corner.col < 0) return false;
    // The whole box must lie inside, which also keeps `at` in range below. On a side of ten, a box
    // three wide can start at column 7 at most. Holes may lie over filled cells.
    if (corner.row + piece.rows() > kSide || corner.col + piece.cols() > kSide) return false;
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (piece.has(i, j) && at({corner.row + i, corner.col + j}).filled) return false;
        }
    }
    return true;
}

bool Board::fitsAnywhere(const Piece& piece) const {
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            if (fits(piece, {row, col})) return true;
        }
    }
    return false;
}

std::vector<Spot> Board::spotsOf(const Piece& piece, Spot corner) const {
    std::vector<Spot> spots;
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (piece.has(i, j)) spots.push_back({corner.row + i, corner.col + j});
        }
    }
    return spots;
}

void Board::place(const Piece& piece, Spot corner) {
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (piece.has(i, j)) at({corner.row + i, corner.col + j}) = {true, piece.squares[i][j]};
        }
    }
}

void Board::preview(const Piece& piece, Spot corner) {
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            // The cell is looked up even for a hole, so the whole box must be on the board. Filled
            // cells keep their colour.
            Cell& cell = at({corner.row + i, corner.col + j});
            if (piece.has(i, j) && !cell.filled) cell.color = piece.squares[i][j];
        }
    }
}

void Board::empty(Spot spot, bool forget) {
    Cell& cell = at(spot);
    cell.filled = false;
    if (forget) cell.color = kNoSquare;
}

void Board::emptyAll(bool forget) {
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) empty({row, col}, forget);
    }
}

int Board::filledCount() const {
    return static_cast<int>(
        std::count_if(m_cells.begin(), m_cells.end(), [](const Cell& cell) { return cell.filled; }));
}

Cleared Board::clearFullLines() {
    std::vector<int> rows, cols;
    for (int i = 0; i < kSide; ++i) {
        bool rowFull = true, colFull = true;
        for (int k = 0; k < kSide; ++k) {
            rowFull = rowFull && at({i, k}).filled;
            colFull = colFull && at({k, i}).filled;
        }
        if (rowFull) rows.push_back(i);
        if (colFull) cols.push_back(i);
    }
    Cleared cleared;
    // Both kinds are found on the same board first; a crossing cell clears once, with its row.
    const auto take = [&](Spot spot) {
        // One full row and one full column give 19 spots on a ten by ten board but count as two
        // lines.
        if (std::find(cleared.spots.begin(), cleared.spots.end(), spot) == cleared.spots.end()) {
            cleared.spots.push_back(spot);
        }
    };
    for (const int row : rows)
        for (int k = 0; k < kSide; ++k) take({row, k});
    for (const int col : cols)
        for (int k = 0; k < kSide; ++k) take({k, col});
    for (const Spot spot : cleared.spots) empty(spot, false);
    cleared.lines = static_cast<int>(rows.size() + cols.size());
    // The points grow with lines cleared together: 10 for one, 30 for two, 60 for three. The
    // product of neighbouring numbers is even, so the division is exact.
    cleared.points = 10 * cleared.lines * (cleared.lines + 1) / 2;
    return cleared;
}

Cleared Board::clearGroups(const std::vector<Spot>& dropped) {
    std::array<bool, kSide * kSide> matched{};
    Cleared cleared;
    for (const Spot start : dropped) {
        const Cell& first = at(start);
        // Skips a dropped cell that an earlier one's group already took, so that no group is
        // listed or counted twice.
        if (!first.filled || matched[start.row * kSide + start.col]) continue;
        // Edge-joined cells of the same colour, in the order a flood from the dropped cell reaches them.
        std::array<bool, kSide * kSide> seen{};
        std::vector<Spot> group, stack = {start};
        seen[start.row * kSide + start.col] = true;
        while (!stack.empty()) {
            const Spot spot = stack.back();
            stack.pop_back();
            group.push_back(spot);
            for (const Spot step : {Spot{-1, 0}, Spot{0, -1}, Spot{1, 0}, Spot{0, 1}}) {
                const Spot next{spot.row + step.row, spot.col + step.col};
                if (next.row < 0 || next.row >= kSide || next.col < 0 || next.col >= kSide) continue;
                const int index = next.row * kSide + next.col;
                const Cell& cell = at(next);
                if (seen[index] || matched[index] || !cell.filled || cell.color != first.color) continue;
                // Marked when pushed, not when popped, so a cell with several neighbours in the
                // group enters the stack once.
                seen[index] = true;
                stack.push_back(next);
            }
        }
        // A group that is too small stays unmarked; another dropped cell in it floods it again
        // with the same result.
        if (group.size() < 3) continue;
        for (const Spot spot : group) {
            matched[spot.row * kSide + spot.col] = true;
            cleared.spots.push_back(spot);
        }
        ++cleared.lines;
    }
    // The colour goes too, unlike after a line clear. Waiting until here leaves every flood the
    // untouched board.
    for (const Spot spot : cleared.spots) empty(spot, true);
    const int n = static_cast<int>(cleared.spots.size());
    // The total number of cells counts, not each group: three cells give 3 points, four give 6,
    // and two groups of three give 12 rather than twice 3.
    cleared.points = n >= 3 ? 3 * n - 6 : 0;
    return cleared;
}

ColorType Board::reviveColor() const {
    std::array<int, 4> counts{};
    for (const Cell& cell : m_cells) {
        // The filled flag is not asked, so colours left on empty cells count. The range test keeps
        // other colour values out of the four counters.
        if (cell.color >= 0 && cell.color < 4) ++counts[cell.color];
    }
    // The game sorts four lists by a pairwise exchange, which leaves this colour first among those tied for the most.
    std::array<int, 4> order = {0, 1, 2, 3};
    // Ties depend on these exact loops. With counts 5, 5, 0, 0 the order goes 0123, 2103, 1203,
    // 1023, so colour 1 wins, where a plain search for the first maximum would give 0.
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            if (counts[order[i]] > counts[order[k]]) std::swap(order[i], order[k]);
        }
    }
    // When none of the four colours is on the board the answer is `kNoSquare`.
    return counts[order[0]] > 0 ? order[0] : kNoSquare;
}

}  // namespace minigames::blocks
