/*
 * Drafts box-pushing rooms backwards, from solved to unsolved. Walls are carved at random into a
 * square, the floor cells that remain are numbered so that a set of boxes fits one 64-bit mask,
 * and some of them become goals. A breadth-first search then pulls the boxes away from the goals,
 * and one of the deepest positions becomes the start. Following the parents of that position back
 * to a solved one, with a walk before each push, spells the solution stored in the row. Stored
 * solutions are checked separately, by playing them through the game's rules.
 */
#include "levels/sliding/sokoban/SokobanDrafts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>

#include "base/NumberList.h"

namespace levels::pushing {
namespace {

using sliding::Direction;

constexpr int kLongestSolution = 250;              ///< Letters; at 0.2 s each a replay ends within a minute.
constexpr std::size_t kMostPositions = 6'000'000;  ///< A pull search beyond this drops the draft.
// Up must stay first: the draft reads neighbour 0 as the cell above. The rows of Room::next follow
// this order as well.
constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

/// The floor of a room, numbered, with its neighbours.
struct Room {
    int side = 0;  ///< Of the grid, ring included.
    std::vector<int> cellOf;
    std::vector<int> floorOf;              ///< -1 off the floor.
    std::vector<std::array<int, 4>> next;  ///< Floor index in each of kDirections, or -1.

    int size() const { return static_cast<int>(cellOf.size()); }
};

// Rows count from the bottom, so up adds a side. There is no bounds check: callers step only from
// floor cells, and the ring without floor keeps the result on the grid.
int stepOf(int side, int cell, Direction direction) {
    switch (direction) {
        case Direction::Up: return cell + side;
        case Direction::Down: return cell - side;
        case Direction::Left: return cell - 1;
        case Direction::Right: return cell + 1;
    }
    return cell;
}

// The neighbours need a second pass, since a cell's right and upper neighbours get their numbers
// after it.
Room roomOf(int side, const std::vector<bool>& floor) {
    Room room;
    room.side = side;
    room.floorOf.assign(side * side, -1);
    for (int cell = 0; cell < side * side; ++cell) {
        if (!floor[cell]) continue;
        room.floorOf[cell] = room.size();
        room.cellOf.push_back(cell);
    }
    for (const int cell : room.cellOf) {
        std::array<int, 4> links{};
        for (int d = 0; d < 4; ++d) links[d] = room.floorOf[stepOf(side, cell, kDirections[d])];
        room.next.push_back(links);
    }
    return room;
}

/// Floor that is one piece, where every cell has two neighbours or more.
bool sound(int side, const std::vector<bool>& floor) {
    // Needs at least one floor cell, or the search below has nowhere to start.
    int start = -1;
    int count = 0;
    for (int cell = 0; cell < side * side; ++cell) {
        if (!floor[cell]) continue;
        ++count;
        start = cell;
        int neighbours = 0;
        for (const Direction d : kDirections) neighbours += floor[stepOf(side, cell, d)];
        if (neighbours < 2) return false;
    }
    std::vector<bool> seen(side * side, false);
    std::deque<int> queue{start};
    seen[start] = true;
    int reached = 1;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (const Direction d : kDirections) {
            const int next = stepOf(side, cell, d);
            if (floor[next] && !seen[next]) {
                seen[next] = true;
                ++reached;
                queue.push_back(next);
            }
        }
    }
    return reached == count;
}

// Walls take a fifth of the inside, rounded down: 5 a side gives 25 cells, 5 walls and 20 floor
// cells. Null when 40 tries for each wall, failed ones included, do not place them all.
std::optional<std::vector<bool>> carve(Random& random, int inside) {
    const int side = inside + 2;
    std::vector<bool> floor(side * side, false);
    for (int row = 1; row <= inside; ++row) {
        for (int column = 1; column <= inside; ++column) floor[row * side + column] = true;
    }
    const int walls = inside * inside / 5;
    int placed = 0;
    for (int attempt = 0; attempt < 40 * walls && placed < walls; ++attempt) {
        const int cell = (1 + random.below(inside)) * side + 1 + random.below(inside);
        if (!floor[cell]) continue;
        floor[cell] = false;
        if (sound(side, floor)) {
            ++placed;
        } else {
            // This wall would split the floor or leave a cell with fewer than two neighbours, so
            // it is taken back.
            floor[cell] = true;
        }
    }
    if (placed < walls) return std::nullopt;
    return floor;
}

// Boxes and `hero` identify a position. Keeping the region's least index instead of the hero's
// exact cell makes all positions that differ only by walking count as one. The last three fields
// let the pull be replayed as a push.
struct Position {
    std::uint64_t boxes = 0;
    std::uint32_t parent = 0;
    std::uint16_t depth = 0;
    std::int8_t hero = 0;   ///< The least floor index of the hero's region.
    std::int8_t from = -1;  ///< The pull that made it: the box's floor before and after, and the hero's after.
    std::int8_t to = -1;
    std::int8_t standing = -1;
};

/// Every position from which the boxes can be pushed home, by pulls from every solved one, breadth first.
class PullSearch {
public:
    PullSearch(const Room& room, std::uint64_t goals) : m_room(room) {
        m_slots.assign(std::size_t{1} << 16, 0);
        // A full room of 64 cells is a case of its own, because shifting a 64-bit value by 64 is
        // undefined.
        const std::uint64_t free = ~goals & ((m_room.size() == 64) ? ~0ull : ((1ull << m_room.size()) - 1));
        // Boxes on the goals can cut the floor into several regions. The hero may end in any of
        // them, so each gives its own solved position of depth 0.
        std::uint64_t left = free;
        while (left) {
            const int start = std::countr_zero(left);
            const std::uint64_t region = regionOf(goals, start);
            left &= ~region;
            add({goals, 0, 0, static_cast<std::int8_t>(std::countr_zero(region)), -1, -1, -1});
        }
    }

    bool run() {
        for (std::size_t index = 0; index < m_positions.size(); ++index) {
            // A copy, because add() may move the storage of m_positions.
            const Position position = m_positions[index];
            const std::uint64_t region = regionOf(position.boxes, position.hero);
            for (std::uint64_t boxes = position.boxes; boxes; boxes &= boxes - 1) {
                const int box = std::countr_zero(boxes);
                for (int d = 0; d < 4; ++d) {
                    // The hero stands beside the box and steps back one cell in the same
                    // direction, and the box follows into the cell that the hero leaves. Both
                    // cells must be floor; the hero must be able to reach the first, and the
                    // second must hold no box.
                    const int hero = m_room.next[box][d];
                    if (hero < 0 || !((region >> hero) & 1)) continue;
                    const int back = m_room.next[hero][d];
                    if (back < 0 || ((position.boxes >> back) & 1)) continue;
                    const std::uint64_t moved = position.boxes ^ (1ull << box) ^ (1ull << hero);
                    const int least = std::countr_zero(regionOf(moved, back));
                    add({moved, static_cast<std::uint32_t>(index), static_cast<std::uint16_t>(position.depth + 1),
                         static_cast<std::int8_t>(least), static_cast<std::int8_t>(box), static_cast<std::int8_t>(hero),
                         static_cast<std::int8_t>(back)});
                    if (m_positions.size() > kMostPositions) return false;
                }
            }
        }
        return true;
    }

    const std::vector<Position>& positions() const { return m_positions; }

    // The floor that the hero can reach from `from` without moving a box, as a mask. Each cell
    // enters the queue once, so 64 places are enough for a room of at most 64 cells.
    std::uint64_t regionOf(std::uint64_t boxes, int from) const {
        std::uint64_t seen = 1ull << from;
        int queue[64];
        int head = 0;
        int tail = 0;
        queue[tail++] = from;
        while (head < tail) {
            const int cell = queue[head++];
            for (const int next : m_room.next[cell]) {
                if (next < 0 || ((seen | boxes) >> next) & 1) continue;
                seen |= 1ull << next;
                queue[tail++] = next;
            }
        }
        return seen;
    }

private:
    // The hero's index is below 64 and so fits the top six bits. The final shift brings high bits
    // down, since the slot is taken from the low ones.
    static std::uint64_t hashOf(std::uint64_t boxes, int hero) {
        std::uint64_t value = (boxes ^ (static_cast<std::uint64_t>(hero) << 58)) * 0x9e3779b97f4a7c15ull;
        return value ^ (value >> 29);
    }

    // Ignores a position already known. The search is breadth first, so the one stored earlier has
    // the fewest pulls.
    void add(const Position& position) {
        // At most half of the slots are in use, so probing always meets an empty one. The first
        // growth comes at 32768 positions.
        if (m_positions.size() * 2 >= m_slots.size()) grow();
        std::size_t slot = hashOf(position.boxes, position.hero) & (m_slots.size() - 1);
        while (m_slots[slot] != 0) {
            const Position& old = m_positions[m_slots[slot] - 1];
            if (old.boxes == position.boxes && old.hero == position.hero) return;
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        m_positions.push_back(position);
        m_slots[slot] = static_cast<std::uint32_t>(m_positions.size());
    }

    // Slots depend on the table's size, so every position is placed anew. They are all different,
    // so no comparison is needed.
    void grow() {
        std::vector<std::uint32_t> slots(m_slots.size() * 2, 0);
        for (std::size_t index = 0; index < m_positions.size(); ++index) {
            std::size_t slot = hashOf(m_positions[index].boxes, m_positions[index].hero) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = static_cast<std::uint32_t>(index + 1);
        }
        m_slots = std::move(slots);
    }

    // A reference: the room must outlive the search.
    const Room& m_room;
    std::vector<Position> m_positions;
    // Index in m_positions plus one, 0 when empty. The size stays a power of two, so that size - 1
    // works as a mask.
    std::vector<std::uint32_t> m_slots;
};

/// The letters of the shortest walk between two floor cells round the boxes.
std::optional<std::string> walk(const Room& room, std::uint64_t boxes, int from, int to) {
    std::vector<int> distance(room.size(), -1);
    // Distances are measured from the target, so the walk below only has to step to a neighbour
    // that is one nearer. Null when boxes cut the way; empty when both cells are the same.
    std::deque<int> queue{to};
    distance[to] = 0;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (const int next : room.next[cell]) {
            if (next < 0 || distance[next] >= 0 || ((boxes >> next) & 1)) continue;
            distance[next] = distance[cell] + 1;
            queue.push_back(next);
        }
    }
    if (distance[from] < 0) return std::nullopt;
    std::string letters;
    for (int cell = from; cell != to;) {
        for (int d = 0; d < 4; ++d) {
            const int next = room.next[cell][d];
            if (next >= 0 && !((boxes >> next) & 1) && distance[next] == distance[cell] - 1) {
                letters += sliding::letterOf(kDirections[d]);
                cell = next;
                break;
            }
        }
    }
    return letters;
}

std::optional<Row> draft(Random& random, const Recipe& recipe, Lesson lesson) {
    const int boxCount = lesson == Lesson::OneBox ? 1 : recipe.boxes;
    const auto floor = carve(random, recipe.inside);
    if (!floor) return std::nullopt;
    const Room room = roomOf(recipe.inside + 2, *floor);
    // Masks and the queue in regionOf hold 64 cells: 8 a side leaves 52, but 9 would leave 65. A
    // pull needs two cells besides the boxes, one for the hero and one behind it.
    if (room.size() > 64 || room.size() < boxCount + 2) return std::nullopt;
    std::vector<int> cells(room.size());
    for (int i = 0; i < room.size(); ++i) cells[i] = i;
    random.shuffle(cells);
    std::uint64_t goals = 0;
    // The first cells of a shuffled list are all different, so no goal is drawn twice.
    for (int i = 0; i < boxCount; ++i) goals |= 1ull << cells[i];

    PullSearch search(room, goals);
    if (!search.run()) return std::nullopt;
    const std::vector<Position>& positions = search.positions();
    // Breadth first leaves the positions in order of depth, so the deepest ones stand together at
    // the end.
    const int deepest = positions.back().depth;
    if (deepest == 0) return std::nullopt;
    std::vector<std::uint32_t> candidates;
    for (std::size_t i = positions.size(); i-- > 0 && positions[i].depth == deepest;) {
        candidates.push_back(static_cast<std::uint32_t>(i));
    }
    const std::uint32_t chosen = random.pick(candidates);
    const Position& start = positions[chosen];

    // The hero stands anywhere in its region; a lesson that opens with a step up needs room above.
    std::vector<int> standing;
    const std::uint64_t region = search.regionOf(start.boxes, start.hero);
    for (int cell = 0; cell < room.size(); ++cell) {
        if (!((region >> cell) & 1)) continue;
        const int up = room.next[cell][0];
        if (lesson == Lesson::StepUpFirst && (up < 0 || ((start.boxes >> up) & 1))) continue;
        standing.push_back(cell);
    }
    if (standing.empty()) return std::nullopt;
    const int hero = random.pick(standing);

    std::string solution;
    int at = hero;
    std::uint64_t boxes = start.boxes;
    int lastBox = -1;
    int runs = 0;
    // Each parent is one push nearer to solved, and depth 0 has every box on a goal. The number of
    // pushes is thus the least possible for this start, while the walks are shortest only one by
    // one.
    for (std::uint32_t index = chosen; positions[index].depth > 0; index = positions[index].parent) {
        const Position& step = positions[index];
        // The hero must get to where the pull left it, behind the box, before it can push.
        const auto letters = walk(room, boxes, at, step.standing);
        if (!letters) return std::nullopt;
        solution += *letters;
        for (int d = 0; d < 4; ++d) {
            if (room.next[step.to][d] == step.from) solution += sliding::letterOf(kDirections[d]);
        }
        // Counts how often the solution turns to another box. Pushing one box from 7 to 8 and on
        // to 9 is a single run, since the second push starts where the first ended.
        if (step.to != lastBox) ++runs;
        lastBox = step.from;
        boxes = boxes ^ (1ull << step.to) ^ (1ull << step.from);
        // After a push the hero stands where the box was.
        at = step.to;
    }
    if (std::ssize(solution) > kLongestSolution) return std::nullopt;
    // More runs than boxes means that some box is left and pushed again later. Lessons are exempt;
    // with one box there is never more than one run.
    if (lesson == Lesson::None && runs <= boxCount) return std::nullopt;

    // From here floor indexes turn back into cells of the whole grid, ring included.
    std::vector<int> kinds(room.side * room.side, 0);
    for (const int cell : room.cellOf) kinds[cell] = 1;
    std::vector<int> boxCells;
    std::vector<int> goalCells;
    for (int i = 0; i < room.size(); ++i) {
        if ((start.boxes >> i) & 1) boxCells.push_back(room.cellOf[i]);
        if ((goals >> i) & 1) goalCells.push_back(room.cellOf[i]);
    }
    return Row{fmt::format("{}^{}", room.side, room.side),
               joinNumbers(kinds),
               joinNumbers(boxCells),
               joinNumbers(goalCells),
               std::to_string(room.cellOf[hero]),
               solution};
}

}  // namespace

// The columns are in the order in which draft() writes them, with the hero's cell fifth.
Result<sliding::SokobanLevel> levelOf(const Row& row) {
    const auto hero = parseNumber(row[4]);
    if (!hero) return hero.failure();
    return sliding::SokobanLevel::parse({row[0], row[1], row[2], row[3], *hero, row[5]});
}

Draft draftOf(Recipe recipe, Lesson lesson) {
    return [recipe, lesson](Random& random) { return draft(random, recipe, lesson); };
}

Result<Played> playSolution(const sliding::SokobanLevel& level) {
    sliding::Sokoban game(level);
    Played played;
    for (const char letter : level.solution) {
        Direction direction{};
        if (!sliding::directionOfLetter(letter, direction)) return fail("the solution has the letter '{}'", letter);
        const sliding::MoveKind kind = game.move(direction);
        // The number counts the moves already made, so a blocked first move is reported as 0.
        if (sliding::isRefused(kind)) return fail("move {} of the solution is blocked", played.moves);
        played.pushes += kind == sliding::MoveKind::Push;
        ++played.moves;
    }
    if (!game.solved()) return fail("the solution leaves a box off its goal");
    return played;
}

}  // namespace levels::pushing
