/*
 * Turns a recipe into random candidate rows of a level table. draft picks the number of pieces,
 * has an outline carved to suit, cuts each layer with cutPieces, writes the cells as numbered
 * grids and shuffles the tray until prove accepts the level. A step that finds no way gives an
 * empty result, which ends the draft with nullopt. levelOf reads back the column order that
 * gridColumns and withTray write, so the three must change together.
 */
#include "levels/blocks/Drafts.h"

#include <algorithm>
#include <numeric>

#include "base/NumberList.h"
#include "levels/blocks/Cutter.h"
#include "levels/blocks/Outline.h"
#include "levels/blocks/Proof.h"
#include "levels/blocks/Search.h"

namespace levels::fitting {
namespace {

using namespace blocks;
using blocks::Lattice;

constexpr int kOutlineTries = 60;
constexpr int kTrayTries = 20;
/// The screen for two layers does not centre its board, so the level lies in the middle of a full grid.
constexpr int kTwoLayerGrid = 9;

PieceLimits limitsFor(Lattice lattice, int pieces) {
    // A level of 14 pieces may have 2 bars and 2 repeats.
    PieceLimits limits{.mostBars = 1 + pieces / 12, .mostRepeats = pieces / 7};
    if (lattice == Lattice::Hexagon) limits.tallest = 7;
    // A long piece of triangles fits in very few places, and gives the level away.
    if (lattice == Lattice::Triangle) {
        // Replaces the whole set, so triangles allow no repeats, however many pieces there are.
        limits = {.fewestCells = 4, .mostCells = 9, .widest = 5, .tallest = 3, .mostBars = 2};
    }
    return limits;
}

/// Empty when it misses the size.
Cells carveSquares(const Recipe& recipe, int side, Random& random) {
    // Ten cells would not shrink the board, and are too many for the screen from top to bottom.
    constexpr int kTooTall = 10;
    // A side of 11 leaves 9 to 11 for the other, a side of 8 leaves 7 or 8.
    const int shorter = side - random.below(side > kTooTall ? 3 : 2);
    const bool tall = side != kTooTall && random.chance(0.3f);
    const Cells cells =
        carveOutline(Lattice::Square, tall ? shorter : side, tall ? side : shorter, recipe.bites, random);
    // Cuts can take a whole edge row away, and the longer side must still be the one asked for.
    if (cells.empty() || std::max(Bounds(cells).width(), Bounds(cells).height()) != side) return {};
    return cells;
}

/// Empty when it misses the size.
Cells carveSlanted(const Recipe& recipe, Lattice lattice, Random& random) {
    const int rows = random.between(lattice == Lattice::Hexagon ? 3 : 2, 8);
    const int columns = (lattice == Lattice::Hexagon ? rows : 2 * rows) + random.between(-1, 2);
    // Setting the lowest bit makes the number of columns odd, 8 becoming 9, so the last x is even.
    // A cell and its image in a left-right mirror then have the same parity.
    const Cells cells = carveOutline(lattice, columns | 1, rows, recipe.bites, random);
    const int count = static_cast<int>(cells.size());
    return count >= recipe.size.least && count <= recipe.size.most ? cells : Cells{};
}

/// An outline whose pieces will be neither all tiny nor all huge.
Cells outlineFor(const Recipe& recipe, int pieces, Random& random) {
    const BoardRules& rules = rulesOf(recipe.kind);
    const PieceLimits limits = limitsFor(rules.lattice, pieces);
    const int side = random.between(recipe.size.least, recipe.size.most);
    for (int tries = 0; tries < kOutlineTries; ++tries) {
        const Cells cells = rules.lattice == Lattice::Square ? carveSquares(recipe, side, random)
                                                             : carveSlanted(recipe, rules.lattice, random);
        const int tiles = static_cast<int>(cells.size()) * rules.layers;
        // On average a piece must get at least half a cell more than the fewest and one less than
        // the most. With 4 pieces of 3 to 7 cells, that is 14 to 24 tiles, where a cell counts
        // once per layer.
        if (2 * tiles >= pieces * (2 * limits.fewestCells + 1) && tiles <= pieces * (limits.mostCells - 1))
            return cells;
    }
    return {};
}

void centreInGrid(Cells& outline) {
    const Bounds bounds(outline);
    // Relies on an outline that starts at (0, 0): one 4 cells wide moves by 2, as (9 - 4) / 2
    // rounds down.
    const Cell shift{(kTwoLayerGrid - bounds.width()) / 2, (kTwoLayerGrid - bounds.height()) / 2};
    for (Cell& cell : outline) cell = cell + shift;
}

Cell gridFor(BoardKind kind, const Cells& outline) {
    if (kind == BoardKind::TwoLayer) return {kTwoLayerGrid, kTwoLayerGrid};
    const Cell last = Bounds(outline).high;
    return {last.x + 1, rowOf(rulesOf(kind).lattice, last) + 1};
}

/// The size and the cells of each layer. Hints go by id, so the largest pieces, which settle most, get the lowest.
Row gridColumns(BoardKind kind, const Cells& outline, const std::vector<std::vector<Cells>>& layers) {
    std::vector<const Cells*> byId;
    for (const std::vector<Cells>& layer : layers) {
        for (const Cells& piece : layer) byId.push_back(&piece);
    }
    // The pointers lead into the layers, so two pieces of equal shape are still told apart below.
    // Among equal sizes the order of cutting stays.
    std::ranges::stable_sort(byId, std::greater{}, [](const Cells* piece) { return piece->size(); });

    const Cell grid = gridFor(kind, outline);
    Row row{joinNumbers(Numbers{grid.x, grid.y})};
    for (const std::vector<Cells>& layer : layers) {
        // Places outside the outline stay 0, so ids start at 1.
        Numbers ids(grid.x * grid.y);
        for (const Cells& piece : layer) {
            const int id = static_cast<int>(std::ranges::find(byId, &piece) - byId.begin()) + 1;
            for (const Cell cell : piece) ids[rowOf(rulesOf(kind).lattice, cell) * grid.x + cell.x] = id;
        }
        row.push_back(joinNumbers(ids));
    }
    return row;
}

/// Adds a shuffled tray in which the pieces have room.
std::optional<Row> withTray(BoardKind kind, Row row, int pieces, Random& random) {
    Numbers tray(pieces);
    std::iota(tray.begin(), tray.end(), 1);
    row.emplace_back();
    for (int tries = 0; tries < kTrayTries; ++tries) {
        random.shuffle(tray);
        row.back() = joinNumbers(tray);
        if (const auto level = levelOf(kind, row); level && prove(*level)) return row;
    }
    return std::nullopt;
}

std::optional<Row> draft(const Recipe& recipe, Random& random) {
    const BoardRules& rules = rulesOf(recipe.kind);
    const int pieces = random.between(recipe.pieces.least, recipe.pieces.most);
    Cells outline = outlineFor(recipe, pieces, random);
    if (outline.empty()) return std::nullopt;
    if (recipe.kind == BoardKind::TwoLayer) centreInGrid(outline);

    std::vector<std::vector<Cells>> layers;
    for (int layer = 0; layer < rules.layers; ++layer) {
        const std::vector<Cells> other = layers.empty() ? std::vector<Cells>{} : layers.front();
        // Splits an odd number without losing a piece: 7 make 3 for the first layer and 4 for the
        // second.
        const int count = (pieces + layer) / rules.layers;
        // The limits are those for the whole level, as the cutter counts the other layer's bars
        // and repeats too.
        layers.push_back(cutPieces(rules.lattice, outline, count, limitsFor(rules.lattice, pieces), other, random));
        if (layers.back().empty()) return std::nullopt;
    }
    return withTray(recipe.kind, gridColumns(recipe.kind, outline, layers), pieces, random);
}

}  // namespace

Result<Level> levelOf(BoardKind kind, const Row& row) {
    // With one layer the tray is the third column, with two the fourth, so it is taken from the
    // back.
    return Level::parse({kind, row[0], row[1], row.back(), kind == BoardKind::TwoLayer ? row[2] : std::string_view()});
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) { return draft(recipe, random); };
}

Draft lessonOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        const std::optional<Row> row = draft(recipe, random);
        if (!row) return std::nullopt;
        // Needs no check: draft returns only rows that levelOf has already parsed for this kind.
        const Level level = *levelOf(recipe.kind, *row);
        return checkLesson(level) && searchCovers(level)->solutions == 1 ? row : std::nullopt;
    };
}

}  // namespace levels::fitting
