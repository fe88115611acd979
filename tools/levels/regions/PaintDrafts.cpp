/*
 * Drafts painting levels: a board split into regions, each told by one clue, such that the clues
 * admit a single cover. draftPainting() lets Tiler split the board, mergeRegions() join what no
 * clue fits or what is too many, and choose() pick a clue for each region. It then searches for
 * covers and swaps clues until only one is left or the attempts run out. One RegionCache serves
 * the tiling, the choice of clues and the search, and from the shuffle on, clue k belongs to
 * region k.
 */
#include "levels/regions/PaintDrafts.h"

#include <algorithm>

#include "base/NumberList.h"
#include "levels/regions/PaintSearch.h"

namespace levels::regions {
namespace {

using ::regions::clueKindOf;
using ::regions::Direction;
using ::regions::kDirections;
using ::regions::Place;
using ::regions::regionHolds;

// The first search and the reclued ones make up to 41 searches in a draft, each with its own node
// limit.
constexpr int kReclues = 40;
constexpr long kNodeLimit = 30'000;
constexpr int kShapeTries = 24;
// Each round joins one pair at most and the last one must find nothing to do, so up to 29 joins
// can succeed.
constexpr int kMergeRounds = 30;

/// Paints the board with regions, each a shape of the recipe or a blob, tightest free cell first.
class Tiler {
public:
    Tiler(const Grid& grid, const PaintRecipe& recipe, Random& random, RegionCache& cache)
        : m_grid(grid), m_recipe(recipe), m_random(random), m_cache(cache), m_owner(grid.cellCount(), -1) {}

    std::optional<std::vector<CellSet>> tile(int regionCount) {
        int freeCells = m_grid.cellCount();
        while (true) {
            // Filling the most enclosed cell first keeps small pockets from being cut off and left
            // for the end.
            const int cell = tightestFree();
            if (cell < 0) break;
            // Aim at the wanted count: spread what is free over the regions still to come.
            m_average = std::max(2, freeCells / std::max(1, regionCount - static_cast<int>(m_regions.size())));
            CellSet region;
            // With numbers allowed, a shape is tried first a little more than half of the time and
            // a blob fills in otherwise. Without numbers, a shape of about the wanted size comes
            // first, then one of any size, then the blob.
            const bool shapeFirst = !m_recipe.shapes.empty() && m_random.chance(m_recipe.numbers ? 0.55f : 1.0f);
            if (shapeFirst) region = shapeAt(cell, true);
            if (region.empty() && m_recipe.numbers) region = blobAt(cell);
            if (region.empty() && !m_recipe.shapes.empty()) region = shapeAt(cell, false);
            // A pocket that nothing fits becomes a blob, for the merging that follows to join to a neighbour.
            if (region.empty()) region = blobAt(cell);
            // blobAt() returns at least its start cell, so every round takes a free cell and the
            // loop ends. The owner is the index that the region is about to get in m_regions.
            for (const int each : region.cells()) m_owner[each] = static_cast<int>(m_regions.size());
            freeCells -= region.count();
            m_regions.push_back(region);
        }
        return m_regions;
    }

private:
    int freeNeighbours(int cell) const {
        int count = 0;
        for (const Direction direction : kDirections) {
            const auto beside = m_grid.neighbour(cell, direction);
            if (beside && m_owner[*beside] < 0) ++count;
        }
        return count;
    }

    int tightestFree() const {
        // A cell has at most four neighbours, so starting from 5 makes the first free cell count.
        // Ties keep the lowest cell, and -1 means that the board is full.
        int best = -1, fewest = 5;
        for (int cell = 0; cell < m_grid.cellCount(); ++cell) {
            if (m_owner[cell] >= 0) continue;
            const int count = freeNeighbours(cell);
            if (count < fewest) {
                fewest = count;
                best = cell;
            }
        }
        return best;
    }

    CellSet blobAt(int start) {
        // Sizes stay within one of the average and never above the largest number. For an average
        // of 6, a largest number of 9 gives 5 to 7, while a largest number of 4 gives exactly 4.
        const int most = std::min(m_recipe.largestNumber, m_average + 1);
        const int size = m_random.between(std::max(1, std::min(most, m_average - 1)), most);
        std::vector<int> cells{start};
        CellSet region = CellSet::of(cells);
        while (std::ssize(cells) < size) {
            // A free cell is listed once for each blob cell beside it, so cells that touch the
            // blob on several sides are picked more often. If the pocket runs out, the blob stays
            // smaller.
            std::vector<int> edge;
            for (const int cell : cells) {
                for (const Direction direction : kDirections) {
                    const auto beside = m_grid.neighbour(cell, direction);
                    if (beside && m_owner[*beside] < 0 && !region.has(*beside)) edge.push_back(*beside);
                }
            }
            if (edge.empty()) break;
            const int next = m_random.pick(edge);
            cells.push_back(next);
            region.add(next);
        }
        return region;
    }

    /// A random shape of a random clue of the recipe's families that covers the cell and only free cells; near the
    /// average size when `sized`.
    CellSet shapeAt(int cell, bool sized) {
        for (int attempt = 0; attempt < kShapeTries; ++attempt) {
            const Family family = m_random.pick(m_recipe.shapes);
            const std::vector<int> ids = idsOf(family);
            const int id = m_random.pick(ids);
            // Works on a copy of the cached list, because the filter below removes entries that
            // depend on the cells taken so far.
            std::vector<CellSet> regions = m_cache.regionsOf({cell, id});
            std::erase_if(regions, [&](const CellSet& region) {
                const int size = region.count();
                // For an average of 6, sizes 5 to 12 pass.
                if (sized && (size > m_average * 2 || size < m_average - 1)) return true;
                for (const int each : region.cells()) {
                    if (m_owner[each] >= 0) return true;
                }
                return false;
            });
            if (!regions.empty()) return m_random.pick(regions);
        }
        return {};
    }

    static std::vector<int> idsOf(Family family) {
        std::vector<int> ids;
        for (int id = 1; id <= 101; ++id) {
            const auto kind = clueKindOf(id);
            if (kind && kind->family == family) ids.push_back(id);
        }
        return ids;
    }

    // The grid, recipe, random source and cache are only referred to and must outlive the tiler.
    const Grid& m_grid;
    const PaintRecipe& m_recipe;
    Random& m_random;
    RegionCache& m_cache;
    std::vector<int> m_owner;
    std::vector<CellSet> m_regions;
    // The size aimed at for the next region. tile() sets it anew before each one: 36 free cells
    // for 6 regions give 6, and after a region of 9, 27 / 5 gives 5.
    int m_average = 1;
};

/// A clue that the region holds: a cell of it and an id. Clues that fix their own place are liked best, as they
/// admit the fewest regions; numbers least.
struct Choice {
    Clue clue;
    int weight = 1;
};

std::vector<Choice> choicesFor(const Grid& grid, const CellSet& region, const PaintRecipe& recipe) {
    std::vector<int> ids;
    const std::vector<int> cells = region.cells();
    // A number's id is the size of its region, so a region larger than the recipe's largest number
    // can only get a rectangle or shape clue.
    if (recipe.numbers && std::ssize(cells) <= recipe.largestNumber) {
        ids.push_back(static_cast<int>(cells.size()));
    }
    if (recipe.rectangles) ids.push_back(10);
    for (int id = 21; id <= 101; ++id) {
        const auto kind = clueKindOf(id);
        if (kind && std::ranges::count(recipe.shapes, kind->family) > 0) ids.push_back(id);
    }
    std::vector<Choice> choices;
    for (const int id : ids) {
        const auto kind = clueKindOf(id);
        for (const int cell : cells) {
            if (!regionHolds(grid, cells, cell, id)) continue;
            int weight = 1;
            if (kind->family == Family::Rectangle) weight = 2;
            // Overrides the weights above for shape ids. The weight belongs to each pair of cell
            // and id, so a clue that fits on many cells of the region also gains by having more
            // entries.
            if (id > 10) weight = kind->place == Place::Anywhere ? 3 : 5;
            choices.push_back({{cell, id}, weight});
        }
    }
    return choices;
}

Clue choose(const std::vector<Choice>& choices, Random& random, const Clue& not_) {
    int total = 0;
    for (const Choice& choice : choices) {
        if (choice.clue.cell != not_.cell || choice.clue.id != not_.id) total += choice.weight;
    }
    // Draws in proportion to weight: for weights 1, 2 and 5 the total is 8, and a pick of 2 falls
    // to 1 and then -1, which takes the second. `choices` must hold a clue other than `not_`, or
    // the total is 0. The cell -1 that the callers pass matches no clue, so nothing is left out.
    int pick = random.below(total);
    for (const Choice& choice : choices) {
        if (choice.clue.cell == not_.cell && choice.clue.id == not_.id) continue;
        if ((pick -= choice.weight) < 0) return choice.clue;
    }
    return choices.front().clue;
}

bool touches(const Grid& grid, const CellSet& a, const CellSet& b) {
    // Regions touch when a cell of one is beside a cell of the other; meeting at a corner is not
    // enough.
    for (const int cell : a.cells()) {
        for (const Direction direction : kDirections) {
            const auto beside = grid.neighbour(cell, direction);
            if (beside && b.has(*beside)) return true;
        }
    }
    return false;
}

/// Joins regions that no clue of the recipe fits, and then the smallest while there are too many, to a neighbour
/// with which they make a region that a clue fits.
bool mergeRegions(const Grid& grid, const PaintRecipe& recipe, Random& random, std::vector<CellSet>& regions) {
    for (int round = 0; round < kMergeRounds; ++round) {
        int worst = -1;
        for (int r = 0; r < std::ssize(regions) && worst < 0; ++r) {
            if (choicesFor(grid, regions[r], recipe).empty()) worst = r;
        }
        // Looked at only when every region has a clue that fits. With 9 regions and at most 7
        // clues, two rounds join the smallest and the third returns true.
        if (worst < 0 && std::ssize(regions) > recipe.clues.most) {
            worst = 0;
            for (int r = 1; r < std::ssize(regions); ++r) {
                if (regions[r].count() < regions[worst].count()) worst = r;
            }
        }
        if (worst < 0) return true;
        std::vector<int> neighbours;
        for (int r = 0; r < std::ssize(regions); ++r) {
            if (r != worst && touches(grid, regions[worst], regions[r])) neighbours.push_back(r);
        }
        random.shuffle(neighbours);
        bool merged = false;
        for (const int r : neighbours) {
            CellSet joined = regions[r];
            joined |= regions[worst];
            if (choicesFor(grid, joined, recipe).empty()) continue;
            // The joined region is stored before the erase, since erasing shifts every index above
            // `worst`.
            regions[r] = joined;
            regions.erase(regions.begin() + worst);
            merged = true;
            break;
        }
        if (!merged) return false;
    }
    return false;
}

}  // namespace

Row paintRow(int columns, int rows, const std::vector<Clue>& clues, const std::vector<CellSet>& regions) {
    std::vector<int> cells, ids;
    std::vector<Numbers> groups;
    // Walks both lists by the same index, so `regions` must be in the order of `clues` and at
    // least as long.
    for (std::size_t k = 0; k < clues.size(); ++k) {
        cells.push_back(clues[k].cell);
        ids.push_back(clues[k].id);
        groups.push_back(regions[k].cells());
    }
    return {fmt::format("{}^{}", columns, rows), joinNumbers(cells), joinNumbers(ids), joinNumberGroups(groups)};
}

std::optional<Row> draftPainting(const PaintRecipe& recipe, Random& random) {
    const Grid grid{random.between(recipe.columns.least, recipe.columns.most),
                    random.between(recipe.rows.least, recipe.rows.most)};
    const int wanted = random.between(recipe.clues.least, recipe.clues.most);
    RegionCache cache(grid);
    auto regions = Tiler(grid, recipe, random, cache).tile(wanted);
    if (!regions || !mergeRegions(grid, recipe, random, *regions)) return std::nullopt;
    // The merging already keeps to the upper bound, but its joins can leave fewer regions than the
    // recipe asks for.
    if (std::ssize(*regions) < recipe.clues.least || std::ssize(*regions) > recipe.clues.most) return std::nullopt;
    // Must come before the clues are chosen, as everything after it pairs clues and regions by
    // index.
    random.shuffle(*regions);

    std::vector<std::vector<Choice>> choices;
    std::vector<Clue> clues;
    for (const CellSet& region : *regions) {
        choices.push_back(choicesFor(grid, region, recipe));
        if (choices.back().empty()) return std::nullopt;
        // Of a few clues that fit, the one that admits the fewest regions, so that the search stays small.
        Clue best = choose(choices.back(), random, {-1, 0});
        for (int sample = 1; sample < recipe.samples; ++sample) {
            const Clue other = choose(choices.back(), random, {-1, 0});
            if (cache.regionsOf(other).size() < cache.regionsOf(best).size()) best = other;
        }
        clues.push_back(best);
    }
    for (int attempt = 0; attempt <= kReclues; ++attempt) {
        const Covers covers = countCovers(grid, clues, 2, kNodeLimit, cache);
        // Without a finished search, uniqueness is unproven, so the draft is dropped rather than
        // reclued.
        if (covers.gaveUp || covers.solutions == 0) return std::nullopt;
        if (covers.solutions == 1) return paintRow(grid.columns, grid.rows, clues, *regions);
        // With two covers found, at least one differs from the drafted regions; that one shows
        // which clues are too weak.
        const auto& other = covers.found[0] == *regions ? covers.found[1] : covers.found[0];
        std::vector<int> differing;
        for (std::size_t k = 0; k < clues.size(); ++k) {
            // Regions that are the same in both covers need no change, and a region with a single
            // fitting clue has nothing to change to.
            if (other[k] != (*regions)[k] && choices[k].size() > 1) differing.push_back(static_cast<int>(k));
        }
        if (differing.empty()) return std::nullopt;
        // Another clue for one of those regions, which shuts out its other region and admits the fewest.
        const int k = random.pick(differing);
        std::vector<Choice> others = choices[k];
        random.shuffle(others);
        Clue best = clues[k];
        std::size_t bestCount = 0;
        bool bestShutsOut = false;
        for (const Choice& choice : others) {
            if (choice.clue.cell == clues[k].cell && choice.clue.id == clues[k].id) continue;
            const std::vector<CellSet>& admitted = cache.regionsOf(choice.clue);
            const bool shutsOut = std::find(admitted.begin(), admitted.end(), other[k]) == admitted.end();
            // `best` still being the old clue means that nothing has been picked yet, so the first
            // alternative is taken whatever it admits. After that, shutting out counts before the
            // number admitted: from 12 without shutting out, then 30 and 20 with it, the one with
            // 20 wins.
            if (best.cell == clues[k].cell && best.id == clues[k].id) {
                best = choice.clue;
                bestCount = admitted.size();
                bestShutsOut = shutsOut;
                continue;
            }
            if ((shutsOut && !bestShutsOut) || (shutsOut == bestShutsOut && admitted.size() < bestCount)) {
                best = choice.clue;
                bestCount = admitted.size();
                bestShutsOut = shutsOut;
            }
        }
        // The new clue may let in another cover, so the whole board is searched again in the next
        // attempt.
        clues[k] = best;
    }
    return std::nullopt;
}

}  // namespace levels::regions
