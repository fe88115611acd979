/*
 * Makes rows of a level table at random and reads rows back into levels. A draft places the
 * bridges or warps, weaves paths over the board, writes both as a row, reorders the dots for their
 * colours, then parses the row and tests it. A step that fails ends that try without a row.
 */
#include "levels/connect/Drafts.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/connect/rules/PairColors.h"
#include "levels/connect/Proof.h"
#include "levels/connect/Shape.h"
#include "levels/connect/Weaver.h"

namespace levels {
namespace {

using namespace flow;

/// Inner cells, each once.
Numbers placeBridges(int size, int count, Random& random) {
    Numbers tags;
    // The rim is left out: at size 5, rows and columns 1 to 3 give nine cells, tagged 6 to 18. The
    // count must not exceed their number, or the resize would pad with tag 0.
    for (int row = 1; row < size - 1; ++row) {
        for (int column = 1; column < size - 1; ++column) tags.push_back(row * size + column);
    }
    random.shuffle(tags);
    tags.resize(count);
    return tags;
}

/// Both ends of inner rows and columns, pair after pair.
Numbers placeWarps(int size, int count, Random& random) {
    std::vector<std::pair<int, int>> lines;
    for (int line = 1; line < size - 1; ++line) {
        lines.emplace_back(line * size, line * size + size - 1);
        lines.emplace_back(line, (size - 1) * size + line);
    }
    random.shuffle(lines);
    Numbers tags;
    for (const auto& [first, last] : std::span(lines).first(count)) tags.insert(tags.end(), {first, last});
    return tags;
}

Numbers placeExtras(const Recipe& recipe, Random& random) {
    const int count = random.between(recipe.extras.least, recipe.extras.most);
    if (recipe.kind == BoardKind::Bridge) return placeBridges(recipe.size, count, random);
    if (recipe.kind == BoardKind::Warps) return placeWarps(recipe.size, count, random);
    return {};
}

Row rowOf(const Board& board, const std::vector<Path>& answer, Numbers extras, Random& random) {
    std::vector<Numbers> dots;
    std::vector<Numbers> paths;
    for (const Path& path : answer) {
        Numbers& tags = paths.emplace_back();
        for (const NodeId node : path) tags.push_back(board.cell(node).tag);
        dots.push_back({tags.front(), tags.back()});
    }
    random.shuffle(dots);  // Or the colour would tell how long a path is.
    const Numbers size(board.kind() == BoardKind::Hexagon ? 2 : 1, board.columns());
    Row row{joinNumbers(size), joinNumberGroups(dots), joinNumberGroups(paths)};
    std::ranges::sort(extras);
    if (!extras.empty()) row.push_back(joinNumbers(extras));
    return row;
}

int countUnusedWarps(const Level& level) {
    // A warp has two cells. With three warps and two crossings, 6 / 2 - 2 leaves one.
    auto unused = level.board.warpCells().size() / 2;
    for (const Path& path : level.answer) unused -= warpCrossings(level.board, path).size();
    return static_cast<int>(unused);
}

std::optional<Row> draftRow(const Recipe& recipe, Random& random) {
    const Numbers extras = placeExtras(recipe, random);
    const Numbers size(recipe.kind == BoardKind::Hexagon ? 2 : 1, recipe.size);
    const auto board = Board::make(recipe.kind, size, extras);
    if (!board) return std::nullopt;
    auto answer = weave(*board, random.between(recipe.pairs.least, recipe.pairs.most), random);
    if (!answer) return std::nullopt;

    // Hints come in this order, and the longest path helps most.
    std::ranges::stable_sort(*answer, std::greater{}, &Path::size);
    return rowOf(*board, *answer, extras, random);
}

/// Orders the dots so that pairs which lie close have colours that can be told apart. False when no order does.
bool orderPairs(BoardKind kind, Row& row) {
    // Works on the finished row, after the shuffle, as the order refers to the dots as they stand
    // there. The second column changes, so this level no longer matches the row afterwards and
    // draftOf parses it again.
    const auto level = levelOf(kind, row);
    const auto order = level ? flow::pairOrder(*level) : std::nullopt;
    const auto dots = parseNumberGroups(row[1]);
    if (!order || !dots) return false;
    std::vector<Numbers> ordered;
    for (const flow::Colour pair : *order) ordered.push_back((*dots)[pair]);
    row[1] = joinNumberGroups(ordered);
    return true;
}

}  // namespace

Draft draftOf(const Recipe& recipe, std::function<bool(const Level&)> wanted) {
    return [recipe, wanted = std::move(wanted)](Random& random) -> std::optional<Row> {
        std::optional<Row> row = draftRow(recipe, random);
        if (!row || !orderPairs(recipe.kind, *row)) return std::nullopt;
        const auto level = levelOf(recipe.kind, *row);
        // The caller's own wish comes last, on levels that have passed all else.
        if (!level || !usesItsBoard(*level) || countUnusedWarps(*level) != recipe.unusedWarps) return std::nullopt;
        return !wanted || wanted(*level) ? row : std::nullopt;
    };
}

Result<Level> levelOf(BoardKind kind, const Row& row) {
    // The row needs its first three columns; a missing fourth, as rowOf leaves it when there are
    // no extras, reads as empty.
    constexpr std::size_t kExtrasColumn = 3;
    const std::string_view extras = row.size() > kExtrasColumn ? row[kExtrasColumn] : std::string_view();
    return Level::parse({kind, row[0], row[1], row[2], extras});
}

}  // namespace levels
