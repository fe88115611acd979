/*
 * Drafts laser levels at random by building the answer first and the puzzle from it. A Drafter
 * makes a board with emitters, lays blocks where the rays run, chooses targets that the finished
 * answer lights, then moves the movable blocks to their start and writes everything as a row.
 * These steps share m_level and m_answer and must run in that order; when one finds no room, the
 * draft comes back empty. Counter goes through the layouts of the movable blocks, both to report
 * how many solve a level and to turn down drafts with too many.
 */
#include "levels/raycast/Drafts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/NumberList.h"
#include "games/raycast/rules/Puzzle.h"

namespace levels::lasers {
namespace {

using namespace raycast;

/// Arrangements of movable blocks beyond this are not counted.
constexpr double kMostArrangements = 150'000;

const char* sideText(Side side) {
    switch (side) {
        case Side::Up: return "u";
        case Side::Down: return "d";
        case Side::Left: return "l";
        case Side::Right: return "r";
    }
    return "u";
}

const char* directionText(Direction direction) {
    switch (direction) {
        case kLeftUp: return "lu";
        case kRightUp: return "ru";
        case kLeftDown: return "ld";
        default: return "rd";
    }
}

// Measured as |dx| + |dy|. Along one straight ray this orders points just as true length does,
// which is all that reachedCells needs.
double distance(Point a, Point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

/// The free cells that a ray of the trace would meet before it ends.
std::vector<int> reachedCells(const Level& level, const Trace& traced, const std::vector<int>& taken) {
    std::vector<int> cells;
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        if (!level.isCell(cell) || std::ranges::count(taken, cell) > 0) continue;
        for (const RayLineParam& segment : traced.segments) {
            if (segment.direction < kLeftUp) continue;
            const auto hit = hitOf(segment.start, segment.direction, level.corner(cell));
            if (hit && distance(segment.start, hit->first) < distance(segment.start, segment.end)) {
                cells.push_back(cell);
                break;
            }
        }
    }
    return cells;
}

// One Drafter serves one draft, since its members carry over from step to step. Entry i of
// m_answer is the answer cell of m_level.blocks[i]. The blocks themselves stand on their answer
// cells until the end of placeStart, and on their start cells from then on.
class Drafter {
public:
    Drafter(const Recipe& recipe, Random& random) : m_recipe(recipe), m_random(random) {}

    std::optional<Row> draft() {
        makeBoard();
        addEmitters();
        if (!placeBlocks() || !pickTargets() || !placeStart()) return std::nullopt;
        const Row row = rowOf();
        // The row is parsed back, so the last checks run on the level as the table would give it.
        // Turned down are rows that do not parse, boards already solved at the start and boards
        // with too many arrangements to count.
        const auto level = levelOf(row);
        if (!level || Puzzle(*level).solved() || !countArrangements(*level)) return std::nullopt;
        return row;
    }

private:
    void makeBoard() {
        m_level.columns = m_random.between(m_recipe.columns.least, m_recipe.columns.most);
        m_level.rows = m_random.between(m_recipe.rows.least, m_recipe.rows.most);
        m_level.cells.assign(m_level.cellCount(), true);
        const int holes = m_random.between(m_recipe.holes.least, m_recipe.holes.most);
        // Draws may repeat a cell, so `holes` is an upper limit: draws of cells 4, 7 and 4 make
        // two holes.
        for (int hole = 0; hole < holes; ++hole) m_level.cells[m_random.below(m_level.cellCount())] = false;
        m_level.answerCells.assign(kKinds, {});
    }

    void addEmitters() {
        const int count = m_random.between(m_recipe.emitters.least, m_recipe.emitters.most);
        // Draws that land on a hole or repeat a cell and side are thrown away. After 50 tries the
        // board keeps the emitters it has, which can be fewer than `count`.
        for (int tries = 0; std::ssize(m_level.emitters) < count && tries < 50; ++tries) {
            const int c = m_level.columns;
            const int r = m_level.rows;
            Emitter emitter;
            // Each emitter sits on the outer side of a border cell and points inwards. With 5
            // columns and 6 rows the top row starts at cell 5 * 5 = 25, and the right end of row 2
            // is cell 2 * 5 + 4 = 14.
            switch (m_random.below(4)) {
                case 0: emitter = {m_random.below(c), Side::Down, m_random.chance(0.5f) ? kLeftUp : kRightUp}; break;
                case 1:
                    emitter = {(r - 1) * c + m_random.below(c), Side::Up,
                               m_random.chance(0.5f) ? kLeftDown : kRightDown};
                    break;
                case 2:
                    emitter = {m_random.below(r) * c, Side::Left, m_random.chance(0.5f) ? kRightUp : kRightDown};
                    break;
                default:
                    emitter = {m_random.below(r) * c + c - 1, Side::Right, m_random.chance(0.5f) ? kLeftUp : kLeftDown};
                    break;
            }
            if (!m_level.isCell(emitter.cell)) continue;
            const bool repeated = std::ranges::any_of(m_level.emitters, [&](const Emitter& other) {
                return other.cell == emitter.cell && other.side == emitter.side;
            });
            if (!repeated) m_level.emitters.push_back(emitter);
        }
    }

    // `left` is the number of non-black places still open, this one included. A transfer pair
    // takes two of them, so it needs left >= 2, and at most one pair is laid. Black blocks are
    // left to placeBlocks.
    Kind pickKind(int left) {
        std::vector<Kind> kinds;
        for (const Kind kind : m_recipe.kinds) {
            if (kind == Kind::Black) continue;
            if (kind == Kind::Transfer && (left < 2 || m_hasTransfer)) continue;
            kinds.push_back(kind);
        }
        if (m_recipe.shows && !m_shown && *m_recipe.shows != Kind::Black &&
            (*m_recipe.shows != Kind::Transfer || left >= 2)) {
            return *m_recipe.shows;
        }
        return m_random.pick(kinds);
    }

    /// The answer: each block where a ray of the answer so far reaches; black ones out of the way.
    bool placeBlocks() {
        const int count = m_random.between(m_recipe.blocks.least, m_recipe.blocks.most);
        int blacks = 0;
        if (std::ranges::count(m_recipe.kinds, Kind::Black) > 0) {
            // At most one black block: certain when it is the kind to show, otherwise with chance
            // 0.3 and only beside another block.
            blacks = m_recipe.shows == Kind::Black ? 1 : (count > 1 && m_random.chance(0.3f) ? 1 : 0);
        }
        std::vector<int> answer;
        while (std::ssize(answer) < count - blacks) {
            const Trace traced = trace(m_level, answer);
            const std::vector<int> reached = reachedCells(m_level, traced, answer);
            if (reached.empty()) return false;
            const Kind kind = pickKind(count - blacks - static_cast<int>(answer.size()));
            const int cell = m_random.pick(reached);
            m_level.blocks.push_back({cell, kind});
            answer.push_back(cell);
            m_shown = m_shown || kind == m_recipe.shows;
            if (kind != Kind::Transfer) continue;
            m_hasTransfer = true;
            // The partner stands anywhere free; the ray comes out of it.
            std::vector<int> free;
            for (int other = 0; other < m_level.cellCount(); ++other) {
                if (m_level.isCell(other) && std::ranges::count(answer, other) == 0) free.push_back(other);
            }
            if (free.empty()) return false;
            const int partner = m_random.pick(free);
            m_level.blocks.push_back({partner, Kind::Transfer});
            answer.push_back(partner);
        }
        m_answerTrace = trace(m_level, answer);
        for (int black = 0; black < blacks; ++black) {
            std::vector<int> parked;
            const std::vector<int> reached = reachedCells(m_level, m_answerTrace, answer);
            // Cells that the finished rays would meet are left out, so that a black block in its
            // answer place does not cut a ray that the targets need.
            for (int cell = 0; cell < m_level.cellCount(); ++cell) {
                if (m_level.isCell(cell) && std::ranges::count(answer, cell) == 0 &&
                    std::ranges::count(reached, cell) == 0) {
                    parked.push_back(cell);
                }
            }
            if (parked.empty()) return false;
            const int cell = m_random.pick(parked);
            m_level.blocks.push_back({cell, Kind::Black});
            answer.push_back(cell);
            m_shown = m_shown || m_recipe.shows == Kind::Black;
        }
        // One way to get here: a transfer pair is to be shown, but the count left room for a
        // single block.
        if (m_recipe.shows && !m_shown) return false;
        m_answer = answer;
        m_answerTrace = trace(m_level, answer);
        return true;
    }

    /// Points that the answer lights and no block alone does, where the deepest rays run.
    bool pickTargets() {
        const Trace bare = trace(m_level, {});
        std::map<std::pair<double, double>, Target> points;
        for (int cell = 0; cell < m_level.cellCount(); ++cell) {
            if (!m_level.isCell(cell)) continue;
            for (const Side side : {Side::Up, Side::Down, Side::Left, Side::Right}) {
                const Point point = m_level.edgePoint(cell, side);
                // Neighbouring cells can yield the same edge point. Keyed by coordinates, it is
                // kept once, under the first cell that gives it, so it cannot become two targets.
                points.try_emplace({point.x, point.y}, Target{cell, side});
            }
        }
        std::vector<std::pair<int, Target>> candidates;
        for (const auto& [at, target] : points) {
            const Point point{at.first, at.second};
            const auto touches = [&](const RayLineParam& segment) {
                return touchesCircle(segment.start, segment.end, point, Level::kTargetRadius);
            };
            if (std::ranges::any_of(bare.segments, touches)) continue;
            // Takes the deepest of the segments that touch the point. Both -1, for an untouched
            // point, and depth 0 are refused.
            int depth = -1;
            for (const RayLineParam& segment : m_answerTrace.segments) {
                if (touches(segment)) depth = std::max(depth, segment.depth);
            }
            if (depth > 0) candidates.push_back({depth, target});
        }
        if (candidates.empty()) return false;
        const int wanted = m_random.between(m_recipe.targets.least, m_recipe.targets.most);
        // Shuffling before a stable sort leaves equal depths in random order: with depths 1, 3, 2,
        // 3 and two wanted, both threes are taken, in either order. With fewer candidates than
        // wanted, all are used.
        m_random.shuffle(candidates);
        std::ranges::stable_sort(candidates, std::greater{}, [](const auto& each) { return each.first; });
        std::vector<Target> deep;
        for (const auto& [depth, target] : candidates) {
            if (std::ssize(deep) < wanted) deep.push_back(target);
        }
        m_level.targets = deep;
        return true;
    }

    /// Fixed blocks stay in the answer; the others start elsewhere, black ones in the way.
    bool placeStart() {
        const int count = static_cast<int>(m_level.blocks.size());
        std::vector<int> order(count);
        for (int block = 0; block < count; ++block) order[block] = block;
        m_random.shuffle(order);
        // With 5 blocks and mostMovable 3, two must be fixed. Black blocks are never fixed, so the
        // draft fails if the others are too few to make up the number.
        int fixed = std::max(0, count - m_recipe.mostMovable);
        for (const int block : order) {
            if (fixed == 0) break;
            if (m_level.blocks[block].kind == Kind::Black) continue;
            m_level.blocks[block].fixed = true;
            --fixed;
        }
        if (fixed > 0) return false;
        for (int block = 0; block < count; ++block) {
            m_level.answerCells[static_cast<int>(m_level.blocks[block].kind) - 1].push_back(m_answer[block]);
        }

        std::vector<int> start(count, -1);
        std::vector<int> taken;
        for (int block = 0; block < count; ++block) {
            if (m_level.blocks[block].fixed) {
                start[block] = m_answer[block];
                taken.push_back(m_answer[block]);
            }
        }
        const Trace fixedOnly = [&] {
            std::vector<int> cells;
            // trace pairs blocks with cells by position, so the fixed blocks are copied into a
            // level of their own; leaving gaps in the full list would shift the pairing.
            Level only = m_level;
            only.blocks.clear();
            for (int block = 0; block < count; ++block) {
                if (m_level.blocks[block].fixed) {
                    only.blocks.push_back(m_level.blocks[block]);
                    cells.push_back(m_answer[block]);
                }
            }
            return trace(only, cells);
        }();
        for (int block = 0; block < count; ++block) {
            if (start[block] >= 0) continue;
            std::vector<int> free;
            // Black blocks prefer cells that the rays reach with only the fixed blocks laid. If
            // there are none, and for other kinds, any open cell will do except the block's own
            // answer.
            if (m_level.blocks[block].kind == Kind::Black) free = reachedCells(m_level, fixedOnly, taken);
            if (free.empty()) {
                for (int cell = 0; cell < m_level.cellCount(); ++cell) {
                    if (m_level.isCell(cell) && std::ranges::count(taken, cell) == 0 && cell != m_answer[block]) {
                        free.push_back(cell);
                    }
                }
            }
            if (free.empty()) return false;
            start[block] = m_random.pick(free);
            taken.push_back(start[block]);
        }
        for (int block = 0; block < count; ++block) m_level.blocks[block].cell = start[block];
        return true;
    }

    // Writes the seven columns in the order in which levelOf reads them. Blocks are cell^kind
    // joined by bars, so kind 3 on cell 12 is 12^3; the fixed column lists cells joined by carets
    // and reads null when there are none. The solution follows the order of the blocks.
    Row rowOf() const {
        const Level& level = m_level;
        Numbers cells;
        for (const bool cell : level.cells) cells.push_back(cell ? 1 : 0);
        std::string blocks, fixed, targets, emitters, solution;
        const auto append = [](std::string& text, char separator, const std::string& group) {
            if (!text.empty()) text += separator;
            text += group;
        };
        for (std::size_t block = 0; block < level.blocks.size(); ++block) {
            append(blocks, '|',
                   fmt::format("{}^{}", level.blocks[block].cell, static_cast<int>(level.blocks[block].kind)));
            if (level.blocks[block].fixed) append(fixed, '^', std::to_string(level.blocks[block].cell));
            append(solution, '|', fmt::format("{}^{}", m_answer[block], static_cast<int>(level.blocks[block].kind)));
        }
        for (const Target& target : level.targets)
            append(targets, '|', fmt::format("{}^{}", target.cell, sideText(target.side)));
        for (const Emitter& emitter : level.emitters) {
            append(emitters, '|',
                   fmt::format("{}^{}^{}", emitter.cell, sideText(emitter.side), directionText(emitter.direction)));
        }
        return {fmt::format("{}^{}", level.columns, level.rows),
                joinNumbers(cells),
                blocks,
                fixed.empty() ? "null" : fixed,
                targets,
                emitters,
                solution};
    }

    const Recipe& m_recipe;
    Random& m_random;
    Level m_level;
    std::vector<int> m_answer;
    Trace m_answerTrace;
    bool m_hasTransfer = false;
    bool m_shown = false;
};

/// Visits every way to lay the movable blocks of one kind after another on the free cells.
class Counter {
public:
    // m_cells starts as the answer, so the entries of fixed blocks hold from the outset and visit
    // overwrites just the movable ones.
    explicit Counter(const Level& level) : m_level(level), m_cells(level.answer()) {
        for (int block = 0; block < std::ssize(level.blocks); ++block) {
            if (!level.blocks[block].fixed) m_movable.push_back(block);
        }
        // Sorting by kind puts like blocks next to each other, which visit needs, as it compares a
        // block only with the one before it.
        std::ranges::stable_sort(m_movable, {}, [&](int block) { return level.blocks[block].kind; });
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            const bool fixedThere = std::ranges::any_of(
                level.blocks, [&](const Block& block) { return block.fixed && block.cell == cell; });
            if (level.isCell(cell) && !fixedThere) m_free.push_back(cell);
        }
    }

    std::optional<Arrangements> count() {
        double ways = 1;
        // An upper limit that counts like blocks as different: 4 movable blocks on 20 free cells
        // give 20 * 19 * 18 * 17 = 116280, which is visited, while a fifth gives 1860480 and no
        // count.
        for (std::size_t k = 0; k < m_movable.size(); ++k) ways *= static_cast<double>(m_free.size() - k);
        if (ways > kMostArrangements) return std::nullopt;
        m_used.assign(m_level.cellCount(), false);
        visit(0, -1);
        return m_found;
    }

private:
    void visit(std::size_t place, int lowest) {
        if (place == m_movable.size()) {
            ++m_found.all;
            if (trace(m_level, m_cells).allLit()) ++m_found.solving;
            return;
        }
        const int block = m_movable[place];
        // Blocks of one kind are alike, so each takes a later cell than the one before it.
        const bool sameKind = place > 0 && m_level.blocks[m_movable[place - 1]].kind == m_level.blocks[block].kind;
        // Two like blocks on 4 free cells thus give 6 layouts, not 12. After a block of another
        // kind the search starts at 0 again, and m_used keeps a cell from being taken twice.
        for (std::size_t index = sameKind ? lowest + 1 : 0; index < m_free.size(); ++index) {
            const int cell = m_free[index];
            if (m_used[cell]) continue;
            m_used[cell] = true;
            m_cells[block] = cell;
            visit(place + 1, static_cast<int>(index));
            m_used[cell] = false;
        }
    }

    const Level& m_level;
    std::vector<int> m_cells;
    std::vector<int> m_movable;
    std::vector<int> m_free;
    std::vector<bool> m_used;
    Arrangements m_found;
};

}  // namespace

Result<Level> levelOf(const Row& row) {
    if (row.size() != 7) return fail("{} columns", row.size());
    return Level::parse({row[0], row[1], row[2], row[3], row[4], row[5], row[6]});
}

Draft draftOf(Recipe recipe) {
    // The recipe is copied into the callback, which makes a new Drafter for each call; the Drafter
    // refers to that copy only while the call lasts.
    return [recipe](Random& random) { return Drafter(recipe, random).draft(); };
}

std::optional<Arrangements> countArrangements(const Level& level) {
    return Counter(level).count();
}

}  // namespace levels::lasers
