/*
 * Grows sliding-block boards by random changes and measures them by search. The blocks' places are
 * packed into one integer, and from it every arrangement that slides can reach is explored; a
 * second search, outward from the arrangements with the key at the exit, counts the slides that
 * each one needs. Drafting keeps a change when the hardest start gets no easier and writes the
 * final board as a table row. Measuring a stored level runs the same search and also derives a
 * name shared by all its arrangements. Both put the key at index 0 before they search.
 */
#include "levels/sliding/escape/EscapeDrafts.h"

#include <deque>
#include <unordered_map>

#include "base/NumberList.h"

namespace levels::escaping {
namespace {

using sliding::Block;

// A place stays below 6 on this side and so fits the three bits that it gets in Places.
constexpr int kSide = 6;
constexpr std::size_t kMostPositions = 200'000;

/// Where every block stands along its line, three bits each.
using Places = std::uint64_t;

int placeOf(const Block& block) {
    return block.horizontal ? block.column : block.row;
}

// Places 2 and 1 pack to 2 + (1 << 3) = 10. Direction, length and the fixed coordinate are not
// packed, so unpacking needs the same blocks in the same order.
Places placesOf(const std::vector<Block>& blocks) {
    Places places = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) places |= static_cast<Places>(placeOf(blocks[i])) << (3 * i);
    return places;
}

void applyPlaces(std::vector<Block>& blocks, Places places) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int place = static_cast<int>((places >> (3 * i)) & 7);
        (blocks[i].horizontal ? blocks[i].column : blocks[i].row) = place;
    }
}

/// The positions one slide away.
void forEachSlide(std::vector<Block> blocks, Places places, const auto& visit) {
    applyPlaces(blocks, places);
    std::array<bool, kSide * kSide> taken{};
    for (const Block& block : blocks) {
        for (int i = 0; i < block.length; ++i) {
            taken[block.horizontal ? block.cell(kSide) + i : block.cell(kSide) + i * kSide] = true;
        }
    }
    // The bounds come before the lookup, because a slide past an edge asks for row or column -1 or
    // 6.
    const auto free = [&](int row, int column) {
        return row >= 0 && column >= 0 && row < kSide && column < kSide && !taken[row * kSide + column];
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        const int place = placeOf(block);
        for (const int way : {-1, 1}) {
            for (int distance = 1;; ++distance) {
                // The cell that the block newly enters, relative to its place: with length 2, one
                // step forward looks at +2 and one step back at -1. The block's own cells are
                // never asked for, so they can stay marked as taken.
                const int lead = way > 0 ? block.length - 1 + distance : -distance;
                const bool open =
                    block.horizontal ? free(block.row, block.column + lead) : free(block.row + lead, block.column);
                // A block cannot jump, so the first closed cell ends this way. Each distance
                // before it is one slide, however long.
                if (!open) break;
                const Places moved =
                    (places & ~(Places{7} << (3 * i))) | (static_cast<Places>(place + way * distance) << (3 * i));
                visit(moved);
            }
        }
    }
}

/// All positions reachable from the blocks as they stand, each with its slides from the nearest escape; -1 where
/// the key cannot get out at all.
struct Reach {
    std::vector<Places> positions;
    std::vector<int> distance;
    int farthest = -1;  ///< Index in positions.
};

// One slide undoes another, so the links found on the way out also serve the search back from the
// exits. Index 0 is the arrangement passed in. Null when no position has the key at the exit or
// when there are too many positions.
std::optional<Reach> reachOf(const std::vector<Block>& blocks, int key) {
    Reach reach;
    std::unordered_map<Places, int> indexOf;
    std::vector<std::vector<int>> links;
    reach.positions.push_back(placesOf(blocks));
    indexOf[reach.positions.front()] = 0;
    // The list is its own queue: the visitor appends to it while the loop runs.
    for (std::size_t i = 0; i < reach.positions.size(); ++i) {
        links.emplace_back();
        forEachSlide(blocks, reach.positions[i], [&](Places next) {
            const auto [found, added] = indexOf.try_emplace(next, static_cast<int>(reach.positions.size()));
            if (added) reach.positions.push_back(next);
            links[i].push_back(found->second);
        });
        if (reach.positions.size() > kMostPositions) return std::nullopt;
    }
    reach.distance.assign(reach.positions.size(), -1);
    std::deque<int> queue;
    // A key of length 2 is out at place 4, where it covers the last two columns.
    const int exit = kSide - blocks[key].length;
    for (std::size_t i = 0; i < reach.positions.size(); ++i) {
        if (static_cast<int>((reach.positions[i] >> (3 * key)) & 7) == exit) {
            reach.distance[i] = 0;
            queue.push_back(static_cast<int>(i));
        }
    }
    if (queue.empty()) return std::nullopt;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        // Positions leave the queue in order of distance, so the last one to leave is a farthest
        // one.
        reach.farthest = at;
        for (const int next : links[at]) {
            if (reach.distance[next] >= 0) continue;
            reach.distance[next] = reach.distance[at] + 1;
            queue.push_back(next);
        }
    }
    return reach;
}

// The block at `skip` is ignored, as it is about to be replaced; blocks.size() skips none. Only
// the end along the block's line is tested against the far edge, so the other coordinate must
// already be on the board.
bool fits(const std::vector<Block>& blocks, const Block& block, std::size_t skip) {
    if (block.row < 0 || block.column < 0) return false;
    if ((block.horizontal ? block.column : block.row) + block.length > kSide) return false;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i == skip) continue;
        for (int k = 0; k < block.length; ++k) {
            const int row = block.horizontal ? block.row : block.row + k;
            const int column = block.horizontal ? block.column + k : block.column;
            if (blocks[i].covers(row, column)) return false;
        }
    }
    return true;
}

Block randomBlock(Random& random, int exitRow) {
    Block block;
    block.horizontal = random.chance(0.5f);
    block.length = random.chance(0.7f) ? 2 : 3;
    // A horizontal block never leaves its row, so one to the right of the key would bar the exit
    // for good.
    do {
        block.row = random.below(kSide);
        block.column = random.below(kSide);
    } while (block.horizontal && block.row == exitRow);
    return block;
}

Row rowOf(const std::vector<Block>& blocks) {
    std::vector<int> cells, horizontal, lengths, keys;
    for (const Block& block : blocks) {
        cells.push_back(block.cell(kSide));
        horizontal.push_back(block.horizontal);
        lengths.push_back(block.length);
        keys.push_back(block.key);
    }
    return {std::to_string(kSide), joinNumbers(cells), joinNumbers(horizontal), joinNumbers(lengths),
            joinNumbers(keys)};
}

std::optional<Row> draft(Random& random, const Recipe& recipe) {
    const int exitRow = sliding::EscapeLevel::exitRowOf(kSide);
    std::vector<Block> blocks{{exitRow, random.below(3), true, 2, true}};
    // The key alone can slide to the exit, so `best` holds a value from the start.
    auto best = reachOf(blocks, 0);
    for (int change = 0; change < recipe.changes; ++change) {
        std::vector<Block> tried = blocks;
        // With fewer than three blocks only an addition is drawn, so removing and replacing find a
        // block after the key. On a full board a drawn addition becomes a replacement.
        const int kind = random.below(tried.size() > 2 ? 3 : 1);
        if (kind == 0 && tried.size() < sliding::kMostBlocks) {
            const Block block = randomBlock(random, exitRow);
            if (!fits(tried, block, tried.size())) continue;
            tried.push_back(block);
        } else if (kind == 1) {
            tried.erase(tried.begin() + 1 + random.below(static_cast<int>(tried.size()) - 1));
        } else {
            const std::size_t index = 1 + random.below(static_cast<int>(tried.size()) - 1);
            const Block block = randomBlock(random, exitRow);
            if (!fits(tried, block, index)) continue;
            tried[index] = block;
        }
        auto reach = reachOf(tried, 0);
        // An equal distance is accepted too, which lets the board change without getting harder.
        if (!reach || reach->distance[reach->farthest] < best->distance[best->farthest]) continue;
        // The next change is tried on the hardest start. This has to happen before `reach` is
        // moved from.
        applyPlaces(tried, reach->positions[reach->farthest]);
        blocks = std::move(tried);
        best = std::move(reach);
    }
    // This matters when no change was kept; otherwise the blocks already stand there.
    applyPlaces(blocks, best->positions[best->farthest]);
    if (best->distance[best->farthest] < recipe.fewestSlides) return std::nullopt;
    // The ordinary blocks in the order of their cells, after the key.
    std::sort(blocks.begin() + 1, blocks.end(),
              [](const Block& a, const Block& b) { return a.cell(kSide) < b.cell(kSide); });
    return rowOf(blocks);
}

}  // namespace

Result<sliding::EscapeLevel> levelOf(const Row& row) {
    const auto side = parseNumber(row[0]);
    if (!side) return side.failure();
    return sliding::EscapeLevel::parse({*side, row[1], row[2], row[3], row[4]});
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) { return draft(random, recipe); };
}

Draft lessonOf() {
    return [](Random& random) -> std::optional<Row> {
        const int exitRow = sliding::EscapeLevel::exitRowOf(kSide);
        // Columns 2 to 5 all lie ahead of the key, which covers 0 and 1. One slide clears the way
        // and a second brings the key to the exit.
        const int column = 2 + random.below(4);
        return rowOf({{exitRow, 0, true, 2, true}, {exitRow - 1, column, false, 2, false}});
    };
}

Result<Measure> measure(const sliding::EscapeLevel& level) {
    if (level.side != kSide) return fail("the board is {} a side, not {}", level.side, kSide);
    std::vector<Block> blocks = level.blocks;
    std::swap(blocks[0], blocks[level.key]);
    const auto reach = reachOf(blocks, 0);
    if (!reach) return fail("the key cannot escape");
    // Every start that slides into another is one level, so the level is named by the least of its positions.
    std::string least;
    for (const Places places : reach->positions) {
        applyPlaces(blocks, places);
        std::string grid(kSide * kSide, '.');
        for (const Block& block : blocks) {
            // Marks only the first cell of each block: c and d are vertical blocks of length 2 and
            // 3, e and f horizontal ones. The order of the blocks in the level does not affect the
            // name.
            grid[block.cell(kSide)] = block.key ? 'k' : static_cast<char>('a' + 2 * block.horizontal + block.length);
        }
        if (least.empty() || grid < least) least = std::move(grid);
    }
    return Measure{reach->distance[0], least};
}

Result<int> fewestSlides(const sliding::EscapeLevel& level) {
    const auto measured = measure(level);
    if (!measured) return measured.failure();
    return measured->slides;
}

}  // namespace levels::escaping
