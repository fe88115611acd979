/*
 * Lists the regions each clue of a painting level can own and counts the ways to tile the board
 * with one region per clue. regionsFor turns a clue into candidate cell sets: numbers grow
 * connected groups, rectangles come from their bounds, and other families are generated unturned,
 * turned, slid over the clue cell and put to regionHolds. RegionCache keeps these lists without
 * regard to the other clues, so admittedRegions and countCovers both drop regions that lie on
 * another clue's cell. countCovers then runs a backtracking search over what remains, until it is
 * exhausted or reaches the solution or node limit.
 */
#include "levels/regions/PaintSearch.h"

#include <algorithm>
#include <array>

#include "games/regions/rules/Clues.h"

namespace levels::regions {
namespace {

using ::regions::ClueKind;
using ::regions::clueKindOf;
using ::regions::Direction;
using ::regions::Family;
using ::regions::kDirections;
using ::regions::kLargestSide;
using ::regions::regionHolds;
using ::regions::Step;

using Shape = std::vector<Step>;

// Both ends are included, and low above high adds nothing. The Z family relies on that: with h of
// 2 its middle column runs from 1 to 0.
void addColumn(Shape& shape, int x, int low, int high) {
    for (int y = low; y <= high; ++y) shape.push_back({x, y});
}
void addRow(Shape& shape, int y, int low, int high) {
    for (int x = low; x <= high; ++x) shape.push_back({x, y});
}

/// Every unturned shape of a family that could fit on a board of this many cells a side.
std::vector<Shape> unturnedShapes(Family family, bool longBar, int side) {
    // Widths and heights both run up to side, because turning can swap them. The list is generous:
    // placements that leave the board or fail the clue's rule are dropped later, in regionsFor.
    std::vector<Shape> shapes;
    const int n = side;
    switch (family) {
        case Family::Line:
            for (int h = 2; h <= n; ++h) addColumn(shapes.emplace_back(), 0, 0, h - 1);
            break;
        case Family::Corner:
            for (int w = 2; w <= n; ++w) {
                for (int h = 2; h <= n; ++h) {
                    Shape& shape = shapes.emplace_back();
                    addRow(shape, 0, 0, w - 1);
                    // Starts at 1 because the row already holds (0, 0); a cell pushed twice would
                    // also appear twice in the list given to regionHolds.
                    addColumn(shape, 0, 1, h - 1);
                }
            }
            break;
        case Family::Cross:
            for (int w = 3; w <= n; ++w) {
                for (int h = 3; h <= n; ++h) {
                    // The crossing stays off both ends so that all four arms have at least one
                    // cell: with w of 3, cx can only be 1.
                    for (int cx = 1; cx < w - 1; ++cx) {
                        for (int cy = 1; cy < h - 1; ++cy) {
                            Shape& shape = shapes.emplace_back();
                            addRow(shape, cy, 0, w - 1);
                            addColumn(shape, cx, 0, cy - 1);
                            addColumn(shape, cx, cy + 1, h - 1);
                        }
                    }
                }
            }
            break;
        case Family::U:
            for (int w = 3; w <= n; ++w) {
                // The arms vary independently, so uneven ones are listed too: w 3, left 1 and
                // right 2 give a base of three cells with one cell over its left end and two over
                // its right.
                for (int left = 1; left < n; ++left) {
                    for (int right = 1; right < n; ++right) {
                        Shape& shape = shapes.emplace_back();
                        addRow(shape, 0, 0, w - 1);
                        addColumn(shape, 0, 1, left);
                        addColumn(shape, w - 1, 1, right);
                    }
                }
            }
            break;
        case Family::T:
            for (int w = 3; w <= n; ++w) {
                for (int h = 2; h <= n; ++h) {
                    for (int stem = 1; stem < w - 1; ++stem) {
                        Shape& shape = shapes.emplace_back();
                        addRow(shape, 0, 0, w - 1);
                        addColumn(shape, stem, 1, h - 1);
                    }
                }
            }
            break;
        case Family::Z:
            for (int w = 3; w <= n; ++w) {
                // A short bar fixes the height at 2, a long one takes 3 to n. With w 3, h 2 and
                // bar 1 the cells are (0, 1), (1, 1), (1, 0) and (2, 0): two rows that overlap in
                // column 1.
                for (int h = longBar ? 3 : 2; h <= (longBar ? n : 2); ++h) {
                    for (int bar = 1; bar < w - 1; ++bar) {
                        Shape& shape = shapes.emplace_back();
                        addRow(shape, h - 1, 0, bar);
                        addColumn(shape, bar, 1, h - 2);
                        addRow(shape, 0, bar, w - 1);
                    }
                }
            }
            break;
        case Family::H:
            for (int w = 3; w <= n; ++w) {
                for (int cross = 1; cross < n - 1; ++cross) {
                    for (int leftLow = 0; leftLow < cross; ++leftLow) {
                        for (int leftHigh = cross + 1; leftHigh < n; ++leftHigh) {
                            for (int rightLow = 0; rightLow < cross; ++rightLow) {
                                for (int rightHigh = cross + 1; rightHigh < n; ++rightHigh) {
                                    // With both bars raised the shape is a moved copy of one
                                    // already listed: cross 2 with both bars from 1 is cross 1
                                    // with both bars from 0, one row up.
                                    if (leftLow > 0 && rightLow > 0) continue;  // one bar reaches the bottom
                                    Shape& shape = shapes.emplace_back();
                                    addColumn(shape, 0, leftLow, leftHigh);
                                    addColumn(shape, w - 1, rightLow, rightHigh);
                                    addRow(shape, cross, 1, w - 2);
                                }
                            }
                        }
                    }
                }
            }
            break;
        default: break;
    }
    return shapes;
}

/// Turns a shape as a clue of this kind shows it, and moves it to start at (0, 0).
Shape turned(Shape shape, const ClueKind& kind) {
    for (Step& point : shape) {
        // Mirroring must come before turning, as the two do not commute for an odd number of
        // turns. Mirrored with one turn, (2, 1) becomes (-2, 1) and then (1, 2).
        if (kind.mirrored) point.column = -point.column;
        for (int i = 0; i < kind.turns; ++i) point = {point.row, -point.column};
    }
    int minX = shape.front().column, minY = shape.front().row;
    for (const Step& point : shape) {
        minX = std::min(minX, point.column);
        minY = std::min(minY, point.row);
    }
    for (Step& point : shape) point = {point.column - minX, point.row - minY};
    return shape;
}

/// Every connected group of `size` cells that holds `start` and no blocked cell, each once.
void connectedGroups(const Grid& grid, int start, int size, const CellSet& blocked, std::vector<CellSet>& out) {
    std::vector<int> group;
    std::vector<int> untried{start};
    // Blocked cells count as already seen, so they never enter a frontier. The start is taken
    // without that test.
    CellSet seen = blocked;
    seen.add(start);
    const auto grow = [&](auto& self, std::vector<int> frontier, CellSet seenNow) -> void {
        while (!frontier.empty()) {
            const int cell = frontier.back();
            frontier.pop_back();
            group.push_back(cell);
            if (std::ssize(group) == size) {
                out.push_back(CellSet::of(group));
            } else {
                // The child inherits the cells still waiting, but not those popped before, and
                // seenNow keeps the popped ones from coming back. That is what makes each group
                // appear once: if start has neighbours A and B, all groups with B are built first,
                // and those grown from A afterwards can no longer take B.
                std::vector<int> next = frontier;
                CellSet seenNext = seenNow;
                for (const Direction direction : kDirections) {
                    const auto beside = grid.neighbour(cell, direction);
                    if (!beside || seenNext.has(*beside)) continue;
                    seenNext.add(*beside);
                    next.push_back(*beside);
                }
                self(self, std::move(next), seenNext);
            }
            group.pop_back();
        }
    };
    grow(grow, untried, seen);
}

/// Every region that a clue admits on a board with the blocked cells taken.
std::vector<CellSet> regionsFor(const Grid& grid, const Clue& clue, const CellSet& blocked) {
    const int clueCell = clue.cell;
    const int id = clue.id;
    std::vector<CellSet> regions;
    const auto kind = clueKindOf(id);
    // An id without a clue kind admits nothing, which leaves its clue without options and so the
    // board without a cover.
    if (!kind) return regions;
    if (kind->family == Family::Count) {
        // In this family the id is itself the size: id 3 asks for connected groups of three cells.
        connectedGroups(grid, clueCell, id, blocked, regions);
        return regions;
    }
    const int cx = grid.columnOf(clueCell), cy = grid.rowOf(clueCell);
    if (kind->family == Family::Rectangle) {
        for (int left = 0; left <= cx; ++left) {
            // The right edge must reach the clue and lie past the left edge, so a rectangle is at
            // least two cells wide; the rows below do the same for height. For cx 2, left 0 starts
            // right at 2, while left 2 starts it at 3.
            for (int right = std::max(cx, left + 1); right < grid.columns; ++right) {
                for (int bottom = 0; bottom <= cy; ++bottom) {
                    for (int top = std::max(cy, bottom + 1); top < grid.rows; ++top) {
                        CellSet region;
                        for (int y = bottom; y <= top; ++y) {
                            for (int x = left; x <= right; ++x) region.add(grid.cellAt(x, y));
                        }
                        if (!region.meets(blocked)) regions.push_back(region);
                    }
                }
            }
        }
        return regions;
    }
    // The longer side is used because a turned shape may lie along either direction; what
    // overhangs the shorter side fails the bounds test below.
    const int side = std::min(std::max(grid.columns, grid.rows), kLargestSide);
    std::vector<int> cells;
    for (const Shape& unturned : unturnedShapes(kind->family, kind->longBar, side)) {
        const Shape shape = turned(unturned, *kind);
        // Lays each cell of the shape on the clue in turn, so that the clue may sit anywhere in
        // its region. Which of these places are allowed is left to regionHolds.
        for (const Step& anchor : shape) {
            const int dx = cx - anchor.column, dy = cy - anchor.row;
            cells.clear();
            CellSet region;
            bool fits = true;
            for (const Step& point : shape) {
                const int x = point.column + dx, y = point.row + dy;
                if (x < 0 || y < 0 || x >= grid.columns || y >= grid.rows) {
                    fits = false;
                    break;
                }
                const int cell = grid.cellAt(x, y);
                cells.push_back(cell);
                region.add(cell);
            }
            if (!fits || region.meets(blocked)) continue;
            if (regionHolds(grid, cells, clueCell, id)) regions.push_back(region);
        }
    }
    // unique drops only adjacent equals, hence the sort. A region listed twice would make
    // countCovers count the same cover twice.
    std::sort(regions.begin(), regions.end());
    regions.erase(std::unique(regions.begin(), regions.end()), regions.end());
    return regions;
}

}  // namespace

std::vector<CellSet> admittedRegions(const Grid& grid, const std::vector<Clue>& clues, int clue) {
    RegionCache cache(grid);
    const std::vector<CellSet>& all = cache.regionsOf(clues[clue]);
    CellSet blocked;
    for (std::size_t k = 0; k < clues.size(); ++k) {
        if (static_cast<int>(k) != clue) blocked.add(clues[k].cell);
    }
    std::vector<CellSet> regions;
    for (const CellSet& region : all) {
        if (!region.meets(blocked)) regions.push_back(region);
    }
    return regions;
}

const std::vector<CellSet>& RegionCache::regionsOf(const Clue& clue) {
    // Cell and id are all that regionsFor reads of a clue. Blocking nothing keeps an entry valid
    // when other clues change, but the grid is not in the key, so a cache serves one board only.
    // The returned reference survives later insertions, as std::map does not move its elements.
    const auto key = std::make_pair(clue.cell, clue.id);
    auto found = m_regions.find(key);
    if (found == m_regions.end()) found = m_regions.emplace(key, regionsFor(m_grid, clue, CellSet{})).first;
    return found->second;
}

Covers countCovers(const Grid& grid, const std::vector<Clue>& clues, int limit, long nodeLimit) {
    // This cache lasts for one call. A caller that tries many clue sets on one board saves work by
    // passing its own, built for the same grid.
    RegionCache cache(grid);
    return countCovers(grid, clues, limit, nodeLimit, cache);
}

Covers countCovers(const Grid& grid, const std::vector<Clue>& clues, int limit, long nodeLimit, RegionCache& cache) {
    const int count = static_cast<int>(clues.size());
    CellSet clueCells;
    for (const Clue& clue : clues) clueCells.add(clue.cell);
    std::vector<std::vector<CellSet>> options(count);
    for (int k = 0; k < count; ++k) {
        // A region may cover its own clue's cell but no other's, since that cell belongs to the
        // other clue's region.
        CellSet blocked = clueCells;
        blocked.remove(clues[k].cell);
        for (const CellSet& region : cache.regionsOf(clues[k])) {
            if (!region.meets(blocked)) options[k].push_back(region);
        }
    }

    Covers covers;
    const CellSet board = CellSet::below(grid.cellCount());
    std::vector<CellSet> picked(count);
    using Live = std::vector<std::vector<int>>;  // for each clue still open, its regions that fit what is free
    // Branches on the free cell that the fewest regions reach, or on a clue with fewer regions left than that.
    const auto search = [&](auto& self, const CellSet& covered, const Live& live, std::vector<bool>& done) -> void {
        // After giving up, solutions is only a lower bound, so callers must look at gaveUp before
        // they trust the count.
        if (covers.solutions >= limit || covers.gaveUp) return;
        if (++covers.nodes > nodeLimit) {
            covers.gaveUp = true;
            return;
        }
        if (covered == board) {
            if (std::find(done.begin(), done.end(), false) == done.end()) {
                ++covers.solutions;
                // All clues are done here, so each entry of picked was set on the current path and
                // none is left over from an abandoned branch.
                covers.found.push_back(picked);
            }
            return;
        }
        // Counts, for each cell, the live regions that contain it. It is indexed by cell number,
        // so a board may have at most 128 cells.
        std::array<int, 128> reach{};
        int tightestClue = -1;
        std::size_t fewestRegions = 1 << 30;
        for (int k = 0; k < count; ++k) {
            if (done[k]) continue;
            if (live[k].empty()) return;
            if (live[k].size() < fewestRegions) {
                fewestRegions = live[k].size();
                tightestClue = k;
            }
            for (const int r : live[k]) options[k][r].forEach([&](int cell) { ++reach[cell]; });
        }
        int tightestCell = -1;
        int fewestCovers = 1 << 30;
        for (int cell = 0; cell < grid.cellCount(); ++cell) {
            if (covered.has(cell)) continue;
            // No region that still fits reaches this free cell, so no choice further down can
            // complete the cover.
            if (reach[cell] == 0) return;
            if (reach[cell] < fewestCovers) {
                fewestCovers = reach[cell];
                tightestCell = cell;
            }
        }
        // The branches: (clue, region) pairs.
        std::vector<std::pair<int, int>> branches;
        // A tie goes to the clue. Either way the branches exclude one another and miss nothing,
        // because a clue takes exactly one region and a cell lies in exactly one; so no cover is
        // counted twice.
        if (tightestClue >= 0 && static_cast<int>(fewestRegions) <= fewestCovers) {
            for (const int r : live[tightestClue]) branches.push_back({tightestClue, r});
        } else {
            for (int k = 0; k < count; ++k) {
                if (done[k]) continue;
                for (const int r : live[k]) {
                    if (options[k][r].has(tightestCell)) branches.push_back({k, r});
                }
            }
        }
        for (const auto& [k, r] : branches) {
            const CellSet& region = options[k][r];
            picked[k] = region;
            CellSet next = covered;
            next |= region;
            done[k] = true;
            Live narrowed(count);
            for (int other = 0; other < count; ++other) {
                if (done[other]) continue;
                for (const int each : live[other]) {
                    // Regions in live already avoid the covered cells, so this removes those that
                    // overlap the one just placed. Clues that are done keep an empty list, which
                    // the search skips.
                    if (!options[other][each].meets(next)) narrowed[other].push_back(each);
                }
            }
            self(self, next, narrowed, done);
            // done is shared by the whole recursion and must be restored before the next branch;
            // covered and live need no undoing, as each level gets its own.
            done[k] = false;
            if (covers.solutions >= limit || covers.gaveUp) break;
        }
    };
    Live all(count);
    for (int k = 0; k < count; ++k) {
        for (int r = 0; r < std::ssize(options[k]); ++r) all[k].push_back(r);
    }
    std::vector<bool> done(count, false);
    search(search, CellSet{}, all, done);
    return covers;
}

}  // namespace levels::regions
