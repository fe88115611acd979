/*
 * Folds pieces on the board and searches what they can come to. A fold doubles a piece's bounding
 * box and adds the mirror image, so pieces only grow. Puzzle holds the state of play and checks a
 * fold before it takes it, while the searches work on shapes and bit sets of their own and leave
 * the level and the puzzle as they are. They go breadth first from a starting shape, which the
 * level check, the count of covers and the way from a position in play all build on.
 */
#include "games/folding/rules/Puzzle.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace folding {

std::vector<int> Shape::cells(int columns) const {
    std::vector<int> all;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (at(row, column)) all.push_back((bottom + row) * columns + left + column);
        }
    }
    return all;
}

// Works within the box alone and knows no board: a fold to the left or down can give a negative
// corner, so the callers here test the mirror's cells first.
Shape Shape::folded(Fold fold) const {
    Shape grown = *this;
    const bool across = fold == Fold::Right || fold == Fold::Left;
    grown.width = across ? 2 * width : width;
    grown.height = across ? height : 2 * height;
    grown.filled.assign(static_cast<std::size_t>(grown.width * grown.height), false);
    if (fold == Fold::Left) grown.left -= width;
    if (fold == Fold::Down) grown.bottom -= height;
    // Where the old half lies in the grown box, and where its mirror does.
    const int shiftColumn = fold == Fold::Left ? width : 0;
    // Only left and down shift the old half, since the box then grows on the side where its
    // columns or rows begin. With width 2, a cell in column 0 folded left moves to column 2 and
    // its mirror takes column 1; folded right it stays, and its mirror takes column 3.
    const int shiftRow = fold == Fold::Down ? height : 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!at(row, column)) continue;
            grown.filled[static_cast<std::size_t>((row + shiftRow) * grown.width + column + shiftColumn)] = true;
            int mirrorRow = row + shiftRow;
            int mirrorColumn = column + shiftColumn;
            switch (fold) {
                case Fold::Right: mirrorColumn = 2 * width - 1 - column; break;
                case Fold::Left: mirrorColumn = width - 1 - column; break;
                case Fold::Up: mirrorRow = 2 * height - 1 - row; break;
                case Fold::Down: mirrorRow = height - 1 - row; break;
            }
            grown.filled[static_cast<std::size_t>(mirrorRow * grown.width + mirrorColumn)] = true;
        }
    }
    return grown;
}

// Gives one entry for each filled cell of the shape. A box at left 3 of width 2 covers columns 3
// and 4: folded right they land on 6 and 5, folded left on 2 and 1.
std::vector<int> Shape::mirror(Fold fold, int columns, int rows) const {
    std::vector<int> cells;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!at(row, column)) continue;
            int boardRow = bottom + row;
            int boardColumn = left + column;
            switch (fold) {
                case Fold::Right: boardColumn = left + 2 * width - 1 - column; break;
                case Fold::Left: boardColumn = left - 1 - column; break;
                case Fold::Up: boardRow = bottom + 2 * height - 1 - row; break;
                case Fold::Down: boardRow = bottom - 1 - row; break;
            }
            // The column needs its own test: one past the right edge would otherwise count as the
            // first cell of the next row.
            const bool on = boardRow >= 0 && boardRow < rows && boardColumn >= 0 && boardColumn < columns;
            cells.push_back(on ? boardRow * columns + boardColumn : -1);
        }
    }
    return cells;
}

// Needs at least one cell, or the box has no bounds. On a board 5 wide, the cells 6, 7 and 11 give
// left 1, bottom 1, width 2 and height 2; cell 11 becomes place (2 - 1) × 2 + 1 - 1 = 2, and place
// 3 stays empty.
Shape shapeOf(const std::vector<int>& cells, int columns) {
    int left = columns;
    int right = 0;
    int bottom = 1 << 20;
    int top = 0;
    for (const int cell : cells) {
        left = std::min(left, cell % columns);
        right = std::max(right, cell % columns);
        bottom = std::min(bottom, cell / columns);
        top = std::max(top, cell / columns);
    }
    Shape shape{left, bottom, right - left + 1, top - bottom + 1, {}};
    shape.filled.assign(static_cast<std::size_t>(shape.width * shape.height), false);
    for (const int cell : cells) {
        shape.filled[static_cast<std::size_t>((cell / columns - bottom) * shape.width + cell % columns - left)] = true;
    }
    return shape;
}

// The level is the first member, so the sizes after it read the moved-in copy. Coverage is kept as
// flags, as owners and as bits; the three must change together, here and in fold.
Puzzle::Puzzle(Level level)
    : m_level(std::move(level)), m_covered(m_level.cells(), false), m_owner(m_level.cells(), -1) {
    for (int piece = 0; piece < static_cast<int>(m_level.pieces.size()); ++piece) {
        m_pieces.push_back(shapeOf(m_level.pieces[piece], m_level.columns));
        for (const int cell : m_level.pieces[piece]) {
            m_covered[cell] = true;
            m_owner[cell] = piece;
            m_coveredCells.set(cell);
        }
    }
}

bool Puzzle::canFold(int piece, Fold fold) const {
    if (piece < 0 || piece >= static_cast<int>(m_pieces.size())) return false;
    for (const int cell : m_pieces[piece].mirror(fold, m_level.columns, m_level.rows)) {
        if (cell < 0 || m_level.values[cell] == 0 || m_covered[cell]) return false;
    }
    return true;
}

// The mirror is worked out from the shape before the fold, so it has to be taken before the piece
// is replaced by its grown shape.
std::optional<Folding> Puzzle::fold(int piece, Fold fold) {
    if (!canFold(piece, fold)) return std::nullopt;
    Folding taken{piece, fold, m_pieces[piece], m_pieces[piece].mirror(fold, m_level.columns, m_level.rows)};
    for (const int cell : taken.cells) {
        m_covered[cell] = true;
        m_owner[cell] = piece;
        m_coveredCells.set(cell);
    }
    m_pieces[piece] = m_pieces[piece].folded(fold);
    return taken;
}

namespace {

Cells bitsOf(const std::vector<int>& cells) {
    Cells bits;
    for (const int cell : cells) bits.set(cell);
    return bits;
}

}  // namespace

// Other pieces block only with their starting cells, so shapes of two pieces may overlap here.
// Each fold doubles the cells, which bounds the search: from one cell, six folds make 64, and a
// seventh would need 128 on a board of at most 100.
std::vector<Reach> reachable(const Level& level, int piece) {
    Cells blocked = ~level.board();
    for (int other = 0; other < static_cast<int>(level.pieces.size()); ++other) {
        if (other != piece) blocked |= bitsOf(level.pieces[other]);
    }
    std::vector<Reach> found;
    std::unordered_map<Cells, int> seen;
    const Shape start = shapeOf(level.pieces[piece], level.columns);
    found.push_back({start, bitsOf(level.pieces[piece]), {}});
    seen.emplace(found.front().cells, 0);
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const Fold fold : kFolds) {
            // Fetched anew for each fold, because the push at the end of the loop can move the
            // elements and leave an older reference dangling.
            const Reach& from = found[next];
            Cells grown = from.cells;
            bool fits = true;
            for (const int cell : from.shape.mirror(fold, level.columns, level.rows)) {
                if (cell < 0 || blocked.test(cell) || grown.test(cell)) {
                    fits = false;
                    break;
                }
                grown.set(cell);
            }
            // Right then up covers the same cells as up then right, so the cells are the key and
            // one of the two is kept. Breadth first, the one found first has the fewest folds.
            if (!fits || seen.contains(grown)) continue;
            Reach reach{from.shape.folded(fold), grown, from.folds};
            reach.folds.push_back(fold);
            seen.emplace(grown, static_cast<int>(found.size()));
            found.push_back(std::move(reach));
        }
    }
    return found;
}

namespace {

// Counts the ways to cover the board exactly, trying shapes cell by cell and stepping back. It
// stops at `most`, so a result equal to `most` means that many or more.
struct Coverer {
    const Level& level;
    std::vector<std::vector<Reach>> reaches;
    /// For each cell, the shapes that hold it, as piece and place.
    std::vector<std::vector<std::pair<int, int>>> holders;
    Cells board;
    int most = 2;
    int found = 0;

    void search(Cells covered, std::vector<bool>& used) {
        if (found >= most) return;
        const Cells open = board & ~covered;
        if (open.none()) {
            // A full board counts only when each piece has its place; a cover that leaves a piece
            // over is no answer.
            if (std::ranges::all_of(used, [](bool each) { return each; })) ++found;
            return;
        }
        // Some shape must cover the lowest open cell, so only its holders are tried. Fixing the
        // cell also keeps one cover from being counted again in another order of pieces.
        int cell = 0;
        while (!open.test(cell)) ++cell;
        for (const auto& [piece, place] : holders[cell]) {
            if (used[piece]) continue;
            const Cells& cells = reaches[piece][place].cells;
            if ((cells & covered).any()) continue;
            used[piece] = true;
            search(covered | cells, used);
            used[piece] = false;
            if (found >= most) return;
        }
    }
};

}  // namespace

int countCovers(const Level& level, int most) {
    // The values follow the order of Coverer's fields, so the two must be changed together.
    Coverer coverer{level, {}, std::vector<std::vector<std::pair<int, int>>>(level.cells()), level.board(), most};
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        coverer.reaches.push_back(reachable(level, piece));
        const auto& reaches = coverer.reaches.back();
        for (int place = 0; place < static_cast<int>(reaches.size()); ++place) {
            for (int cell = 0; cell < level.cells(); ++cell) {
                if (reaches[place].cells.test(cell)) coverer.holders[cell].push_back({piece, place});
            }
        }
    }
    std::vector<bool> used(level.pieces.size(), false);
    coverer.search({}, used);
    return coverer.found;
}

std::optional<std::vector<std::pair<int, Fold>>> answerFolds(const Level& level) {
    std::vector<std::pair<int, Fold>> folds;
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        const Cells region = level.region(level.regionOf(piece));
        const std::vector<Reach> reaches = reachable(level, piece);
        // Shapes only grow, so each step towards a match stays inside the region. Regions share no
        // cell, so the folds of one piece cannot block those of another, and the list can be
        // played in order.
        const auto match = std::ranges::find(reaches, region, &Reach::cells);
        if (match == reaches.end()) return std::nullopt;
        for (const Fold fold : match->folds) folds.push_back({piece, fold});
    }
    return folds;
}

std::optional<std::vector<Fold>> foldsInto(const Puzzle& puzzle, int piece, const Cells& target) {
    const Level& level = puzzle.level();
    struct Node {
        Shape shape;
        Cells cells;
        std::vector<Fold> folds;
    };
    const Shape& start = puzzle.pieces()[piece];
    std::vector<Node> open{{start, bitsOf(start.cells(level.columns)), {}}};
    // A fold never uncovers a cell, so a piece that already lies outside the target can never
    // match it.
    if ((open.front().cells & ~target).any()) return std::nullopt;
    std::unordered_map<Cells, bool> seen{{open.front().cells, true}};
    for (std::size_t next = 0; next < open.size(); ++next) {
        // When the piece already fills the target the list is empty, which is not the same as
        // none. The nodes are reached by index throughout, since the pushes can move them.
        if (open[next].cells == target) return open[next].folds;
        for (const Fold fold : kFolds) {
            Cells grown = open[next].cells;
            bool fits = true;
            for (const int cell : open[next].shape.mirror(fold, level.columns, level.rows)) {
                // Inside the target, and free on the board now.
                if (cell < 0 || !target.test(cell) || grown.test(cell) || puzzle.ownerOf(cell) >= 0) {
                    fits = false;
                    break;
                }
                grown.set(cell);
            }
            if (!fits || seen.contains(grown)) continue;
            seen.emplace(grown, true);
            Node node{open[next].shape.folded(fold), grown, open[next].folds};
            node.folds.push_back(fold);
            open.push_back(std::move(node));
        }
    }
    return std::nullopt;
}

}  // namespace folding
