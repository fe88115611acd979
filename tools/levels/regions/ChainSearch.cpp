/*
 * Drafts chain levels and counts their solutions. draftChains() fills a square board with numbers
 * and straight arms, writes it as a row, parses that row and keeps it only if countChains() finds
 * exactly one way to draw it. countChains() lists the ways of each number with waysOf() and then
 * backtracks over them. Cells are kept in CellSet, so a board may have at most 128 cells: a side
 * of 11 fits with 121, a side of 12 does not.
 */
#include "levels/regions/ChainSearch.h"

#include <algorithm>
#include <array>

#include "base/NumberList.h"

namespace levels::regions {
namespace {

using ::regions::ChainLevel;
using ::regions::Direction;
using ::regions::Grid;
using ::regions::kDirections;

constexpr long kDraftNodeLimit = 200'000;

/// The cells of every way a number can spread its count over straight arms on this board.
std::vector<CellSet> waysOf(const ChainLevel& level, int number) {
    // `reach` lists, for each direction, the plain cells from the number outwards up to the
    // board's edge or the next number, so an arm of length n is the first n entries.
    const Grid& grid = level.grid;
    const int start = level.cells[number];
    std::array<std::vector<int>, 4> reach;
    for (int d = 0; d < 4; ++d) {
        for (auto cell = grid.neighbour(start, kDirections[d]); cell && !level.isNumber(*cell);
             cell = grid.neighbour(*cell, kDirections[d])) {
            reach[d].push_back(*cell);
        }
    }
    // A value counts the number's own cell too. Value 4 spreads 3 cells; with reaches of 1 up, 0
    // down, 2 left and 1 right, three ways remain: left 2 and right 1, up 1 with left 1 and right
    // 1, or up 1 and left 2.
    const int spread = level.values[number] - 1;
    std::vector<CellSet> ways;
    for (int up = 0; up <= std::min<int>(spread, reach[0].size()); ++up) {
        for (int down = 0; down <= std::min<int>(spread - up, reach[1].size()); ++down) {
            for (int left = 0; left <= std::min<int>(spread - up - down, reach[2].size()); ++left) {
                // The right arm takes whatever is left over, so the total is always met; only its
                // reach needs a test.
                const int right = spread - up - down - left;
                if (right > std::ssize(reach[3])) continue;
                CellSet way;
                const int lengths[] = {up, down, left, right};
                for (int d = 0; d < 4; ++d) {
                    for (int i = 0; i < lengths[d]; ++i) way.add(reach[d][i]);
                }
                ways.push_back(way);
            }
        }
    }
    return ways;
}

}  // namespace

ChainCovers countChains(const ChainLevel& level, int limit, long nodeLimit) {
    const int count = level.numberCount();
    std::vector<std::vector<CellSet>> ways(count);
    for (int k = 0; k < count; ++k) ways[k] = waysOf(level, k);
    // Ways hold plain cells only, so what is covered is always a subset of `plain` and full cover
    // can be tested by equality.
    CellSet plain;
    for (int cell = 0; cell < level.grid.cellCount(); ++cell) {
        if (!level.isNumber(cell)) plain.add(cell);
    }
    ChainCovers covers;
    std::vector<bool> done(count, false);
    const auto search = [&](auto& self, const CellSet& covered, int left) -> void {
        // Stops at `limit`, so `solutions` is exact only below it. Once `gaveUp` is set, the count
        // is merely what was found so far.
        if (covers.solutions >= limit || covers.gaveUp) return;
        if (++covers.nodes > nodeLimit) {
            covers.gaveUp = true;
            return;
        }
        if (left == 0) {
            // The last number may have had several ways left, which together reached every cell
            // while each alone does not, so the cover is tested again here.
            if (covered == plain) ++covers.solutions;
            return;
        }
        int tightest = -1, fewest = 1 << 30;
        // Gathers everything that is covered or still can be. A number without a live way, or a
        // plain cell outside this set, ends the branch at once.
        CellSet reach = covered;
        for (int k = 0; k < count; ++k) {
            if (done[k]) continue;
            int live = 0;
            for (const CellSet& way : ways[k]) {
                if (way.meets(covered)) continue;
                ++live;
                reach |= way;
            }
            if (live == 0) return;
            if (live < fewest) {
                fewest = live;
                tightest = k;
            }
        }
        if (reach != plain) return;
        // Each node settles one number, and its ways differ from one another, so no solution is
        // counted twice. The mark is taken back after the loop for the other branches.
        done[tightest] = true;
        for (const CellSet& way : ways[tightest]) {
            if (way.meets(covered)) continue;
            CellSet next = covered;
            next |= way;
            self(self, next, left - 1);
            if (covers.solutions >= limit || covers.gaveUp) break;
        }
        done[tightest] = false;
    };
    search(search, CellSet{}, count);
    return covers;
}

std::optional<Row> draftChains(const ChainRecipe& recipe, Random& random) {
    const int side = random.between(recipe.side.least, recipe.side.most);
    const Grid grid{side, side};
    // Holds for each cell the number that it belongs to, or -1 while it is free. A number owns its
    // own cell as well as those of its arms.
    std::vector<int> owner(grid.cellCount(), -1);
    std::vector<int> numberCells;
    std::vector<std::array<std::vector<int>, 4>> arms;
    const auto isFree = [&](std::optional<int> cell) { return cell && owner[*cell] < 0; };
    // Lengthens an arm from its end, or from the number while the arm is empty. It stops at the
    // edge or at an owned cell, so the arm may come out shorter than asked, or empty.
    const auto grow = [&](int number, int d, int length) {
        auto& arm = arms[number][d];
        int from = arm.empty() ? numberCells[number] : arm.back();
        for (int i = 0; i < length; ++i) {
            const auto next = grid.neighbour(from, kDirections[d]);
            if (!isFree(next)) break;
            owner[*next] = number;
            arm.push_back(*next);
            from = *next;
        }
    };

    std::vector<int> order(grid.cellCount());
    for (int cell = 0; cell < grid.cellCount(); ++cell) order[cell] = cell;
    random.shuffle(order);
    if (recipe.armUpFirst) {
        // The first number stands low enough for an arm of three above it.
        const int column = random.below(side);
        // Rows count upwards, so side 5 gives row 0 or 1, and row 1 still has three rows above it.
        const int row = random.below(std::max(1, side - 3));
        std::erase(order, grid.cellAt(column, row));
        order.insert(order.begin(), grid.cellAt(column, row));
    }
    // Every cell not yet taken by an arm becomes a number, so no cell is free after this loop.
    for (const int cell : order) {
        if (owner[cell] >= 0) continue;
        const int number = static_cast<int>(numberCells.size());
        owner[cell] = number;
        numberCells.push_back(cell);
        arms.emplace_back();
        std::array<int, 4> directions{0, 1, 2, 3};
        random.shuffle(directions);
        if (recipe.armUpFirst && number == 0) {
            grow(0, 0, 3 + random.below(2));
            continue;
        }
        const int armCount = random.between(1, 3);
        for (int a = 0; a < armCount; ++a) grow(number, directions[a], random.between(1, recipe.longestArm));
    }
    // Numbers left with nothing take a neighbour's arm end that lies in line, or stay and are dropped below.
    for (int number = 0; number < std::ssize(numberCells); ++number) {
        int total = 0;
        for (const auto& arm : arms[number]) total += static_cast<int>(arm.size());
        if (total > 0) continue;
        const int cell = numberCells[number];
        // Giving the cell to `other` ends this loop and also marks the number as dropped, since
        // the next loop keeps only numbers that own their own cell.
        for (int other = 0; other < std::ssize(numberCells) && owner[cell] == number; ++other) {
            for (int d = 0; d < 4; ++d) {
                auto& arm = arms[other][d];
                const int end = arm.empty() ? numberCells[other] : arm.back();
                if (other == number || grid.neighbour(end, kDirections[d]) != cell) continue;
                arm.push_back(cell);
                owner[cell] = other;
                break;
            }
        }
    }
    std::vector<int> values, cells;
    std::vector<std::vector<int>> groups;
    std::vector<int> renumber(numberCells.size(), -1);
    for (int number = 0; number < std::ssize(numberCells); ++number) {
        if (owner[numberCells[number]] != number) continue;
        renumber[number] = static_cast<int>(cells.size());
        int value = 1;
        for (const auto& arm : arms[number]) value += static_cast<int>(arm.size());
        // A number that is still alone would have value 1 and no arm to draw; the whole draft is
        // given up.
        if (value == 1) return std::nullopt;
        values.push_back(value);
        cells.push_back(numberCells[number]);
        // Each arm becomes a group of its own that starts with the number's cell, so a number with
        // three arms opens three groups.
        for (const auto& arm : arms[number]) {
            if (arm.empty()) continue;
            std::vector<int> group{numberCells[number]};
            group.insert(group.end(), arm.begin(), arm.end());
            groups.push_back(group);
        }
    }
    if (std::ssize(values) > recipe.mostNumbers) return std::nullopt;
    // A group of four is the number and three cells, and adding `side` to a cell goes one row up.
    // The draft is dropped if the arm came out shorter.
    if (recipe.armUpFirst) {
        // The arm that the lesson draws comes first.
        const auto up = std::ranges::find_if(groups, [&](const std::vector<int>& group) {
            return group.front() == numberCells[0] && group.size() >= 4 && group[1] == group[0] + side;
        });
        if (up == groups.end()) return std::nullopt;
        std::rotate(groups.begin(), up, up + 1);
    }
    Row row{fmt::format("{}^{}", side, side), joinNumbers(values), joinNumbers(cells), joinNumberGroups(groups)};
    const auto level = ChainLevel::parse({row[0], row[1], row[2], row[3]});
    if (!level) return std::nullopt;
    // Two solutions are enough to show that a level is ambiguous, so the count stops there. A
    // search that gave up proves nothing, and its draft is dropped.
    const ChainCovers covers = countChains(*level, 2, kDraftNodeLimit);
    if (covers.gaveUp || covers.solutions != 1) return std::nullopt;
    return row;
}

}  // namespace levels::regions
