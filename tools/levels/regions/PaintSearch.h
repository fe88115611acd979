#pragma once

#include <map>
#include <vector>

#include "games/regions/rules/Painting.h"
#include "levels/regions/CellSet.h"

namespace levels::regions {

using ::regions::Clue;
using ::regions::Grid;

/// Every region that the clue admits, by the game's own verdict, on a board with these clue cells.
std::vector<CellSet> admittedRegions(const Grid& grid, const std::vector<Clue>& clues, int clue);

/// The regions that a clue admits on an empty board, kept for one board while its clues change.
class RegionCache {
public:
    explicit RegionCache(const Grid& grid) : m_grid(grid) {}
    const std::vector<CellSet>& regionsOf(const Clue& clue);

private:
    Grid m_grid;
    std::map<std::pair<int, int>, std::vector<CellSet>> m_regions;
};

struct Covers {
    int solutions = 0;
    long nodes = 0;
    /// The first two solutions found, a region for each clue.
    std::vector<std::vector<CellSet>> found;
    bool gaveUp = false;
};

/// Counts the ways of giving each clue one of its regions so that together they cover the board, up to `limit`.
/// It branches on the clue with the fewest regions left, and gives up after `nodeLimit` positions.
Covers countCovers(const Grid& grid, const std::vector<Clue>& clues, int limit, long nodeLimit);
Covers countCovers(const Grid& grid, const std::vector<Clue>& clues, int limit, long nodeLimit, RegionCache& cache);

}  // namespace levels::regions
