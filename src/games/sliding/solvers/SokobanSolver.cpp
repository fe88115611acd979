#include "games/sliding/solvers/SokobanSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace sliding {
namespace {

constexpr int kLargestSide = 64;
constexpr int kLargestBound = 10'000;  ///< Pushes plus the distance still to go; a position beyond it is not queued.
constexpr std::uint32_t kChunk = 65'536;
constexpr int kUnreached = -1;
constexpr int kFar = 1 << 20;  ///< Pushes between a field and a goal that a lone box cannot join.

// Directions in the map's frame, rows from the top: left, down, right, up.
constexpr std::array<int, 4> kColumnStep{-1, 0, 1, 0};
constexpr std::array<int, 4> kRowStep{0, 1, 0, -1};
constexpr std::string_view kWalkLetters = "ldru";
constexpr std::string_view kPushLetters = "LDRU";

/// The map as read: walls, goals, boxes and the hero, rows from the top.
struct Map {
    int width = 0;
    int height = 0;
    std::vector<bool> wall;
    std::vector<bool> goal;
    std::vector<bool> box;
    int hero = 0;

    int cells() const { return width * height; }
    /// The cell one step away, or -1 off the map.
    int step(int cell, int direction) const {
        const int column = cell % width + kColumnStep[direction];
        const int row = cell / width + kRowStep[direction];
        if (column < 0 || row < 0 || column >= width || row >= height) return -1;
        return row * width + column;
    }
    bool open(int cell) const { return cell >= 0 && !wall[cell]; }
};

std::optional<Map> readMap(std::string_view text, int heroColumn, int heroRow, int width, int height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    if (text.size() != static_cast<std::size_t>((width + 1) * height + 1) || text.back() != '\n') return std::nullopt;
    Map map;
    map.width = width;
    map.height = height;
    map.wall.assign(map.cells(), true);
    map.goal.assign(map.cells(), false);
    map.box.assign(map.cells(), false);
    for (int row = 0; row < height; ++row) {
        const std::string_view line = text.substr(row * (width + 1), width + 1);
        if (line.back() != '\n') return std::nullopt;
        for (int column = 0; column < width; ++column) {
            const char letter = line[column];
            const int cell = row * width + column;
            if (std::string_view(" #$.*@+").find(letter) == std::string_view::npos) return std::nullopt;
            map.wall[cell] = letter == '#';
            map.goal[cell] = letter == '.' || letter == '*' || letter == '+';
            map.box[cell] = letter == '$' || letter == '*';
            const bool edge = row == 0 || column == 0 || row == height - 1 || column == width - 1;
            if (edge && !map.wall[cell]) return std::nullopt;
        }
    }
    if (heroColumn < 0 || heroRow < 0 || heroColumn >= width || heroRow >= height) return std::nullopt;
    map.hero = heroRow * width + heroColumn;
    if (map.wall[map.hero] || map.box[map.hero]) return std::nullopt;
    return map;
}

/// A set of fields, one bit each.
struct Boxes {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    void flip(int field) { (field < 64 ? low : high) ^= std::uint64_t{1} << (field & 63); }
    bool has(int field) const { return ((field < 64 ? low : high) >> (field & 63)) & 1; }
    bool contains(const Boxes& other) const {
        return (low & other.low) == other.low && (high & other.high) == other.high;
    }
    bool operator==(const Boxes&) const = default;
};

struct Record {
    Boxes boxes;
    std::uint32_t parent = 0;
    std::uint16_t hero = 0;  ///< The least cell of the hero's region.
    std::uint16_t pushes = 0;
};

/// The deadlock patterns: '#' wall, '$' box, 'x' no goal, '?' anything; each with the fewest boxes it needs and
/// whether its turns and mirrors count too.
struct Pattern {
    int boxes;
    int width;
    int height;
    std::string_view cells;
    bool turned;
};
constexpr std::array<Pattern, 9> kPatterns{{
    {2, 2, 2, "#$#$", true},
    {2, 3, 3, "?###x$#$?", true},
    {2, 2, 3, "?#$$#?", true},
    {3, 2, 2, "#$$$", true},
    {3, 3, 4, "####x$#x$#$?", true},
    {3, 3, 3, "?$#$$?#??", true},
    {4, 2, 2, "$$$$", false},
    {4, 3, 4, "??#?$$$$?#??", true},
    {4, 3, 3, "?$$#x$#$?", true},
}};

/// Where a box on a corridor cell goes when pushed along: the field at each end of its run, by direction, and the
/// pushes to reach it. A box in a run can only move along it, and since no run cell is a goal it leaves at one end.
struct Corridor {
    int axis = 0;  ///< 0 none; 1 walls left and right, so the run goes up and down; 2 walls above and below.
    std::array<int, 4> end{-1, -1, -1, -1};
    std::array<int, 4> pushes{};
};

/// Boxes that can never all move again, and the cells of the pocket they fence, if any.
struct Deadlock {
    Boxes boxes;
    std::array<int, 2> pocket{-1, -1};
};

/// One solve's whole state; it is freed when the solve ends.
class Search {
public:
    Search(Map map, const SolverLimits& limits, std::stop_token stop)
        : m_map(std::move(map)), m_limits(limits), m_stop(std::move(stop)) {}

    bool run(std::string& out, SolverFigures* figures) {
        const bool solved = analyse() && search() && spell(out);
        if (figures) {
            figures->positions = m_count;
            figures->peakBytes = m_peakBytes;
            figures->pushes = solved ? m_answerPushes : 0;
        }
        return solved;
    }

private:
    // The analysis: what the hero cannot reach and the dead ends become walls, a hero standing in a dead end first
    // steps out of it (those letters open the answer), cells from which a lone box reaches no goal are dead, and
    // the rest are numbered as fields.
    bool analyse() {
        const std::vector<int> reach = walk(m_map.hero, {});
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.wall[cell] || reach[cell] != kUnreached) continue;
            if (m_map.box[cell] != m_map.goal[cell]) return false;
            m_map.wall[cell] = true;
            m_map.box[cell] = m_map.goal[cell] = false;
        }
        if (!fillDeadEnds()) return false;
        int boxes = 0;
        int goals = 0;
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.wall[cell]) continue;
            boxes += m_map.box[cell];
            goals += m_map.goal[cell];
        }
        if (boxes != goals) return false;

        // Pulls from every goal give each cell the pushes a lone box needs to reach one.
        m_goalDistance.assign(m_map.cells(), kUnreached);
        std::deque<int> queue;
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.goal[cell]) {
                m_goalDistance[cell] = 0;
                queue.push_back(cell);
            }
        }
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            for (int direction = 0; direction < 4; ++direction) {
                const int from = m_map.step(cell, direction);
                const int hero = m_map.open(from) ? m_map.step(from, direction) : -1;
                if (!m_map.open(from) || !m_map.open(hero) || m_goalDistance[from] != kUnreached) continue;
                m_goalDistance[from] = m_goalDistance[cell] + 1;
                queue.push_back(from);
            }
        }

        m_fieldOf.assign(m_map.cells(), -1);
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.wall[cell] || m_goalDistance[cell] == kUnreached) {
                if (m_map.box[cell]) return false;
                continue;
            }
            m_fieldOf[cell] = static_cast<int>(m_cellOf.size());
            m_cellOf.push_back(cell);
        }
        if (std::ssize(m_cellOf) > m_limits.fields || std::ssize(m_cellOf) > 128) return false;
        measureToGoals();
        findCorridors();
        findDeadlocks();
        return true;
    }

    /// Walls up every cell of floor with walls on three sides that is no goal, again and again, so that a blind
    /// corridor fills up completely: no box can come out of one, and the hero has nothing to do there. A box in one
    /// can never be solved; a hero in one leaves first, pushing what stands in the way, for that is its only move.
    bool fillDeadEnds() {
        for (bool changed = true; changed;) {
            changed = false;
            for (int row = 1; row + 1 < m_map.height; ++row) {
                for (int column = 1; column + 1 < m_map.width; ++column) {
                    const int cell = row * m_map.width + column;
                    if (m_map.wall[cell] || m_map.goal[cell]) continue;
                    int exit = -1;
                    int ways = 0;
                    for (int direction = 0; direction < 4; ++direction) {
                        if (!m_map.open(m_map.step(cell, direction))) continue;
                        ++ways;
                        if (exit < 0) exit = direction;
                    }
                    if (ways > 1) continue;
                    if (m_map.box[cell]) return false;
                    if (m_map.hero == cell) {
                        // Nothing forces a hero to move on a solved board, nor one that cannot move at all.
                        if (exit < 0 || solved()) continue;
                        const int next = m_map.step(cell, exit);
                        if (m_map.box[next]) {
                            const int beyond = m_map.step(next, exit);
                            if (!m_map.open(beyond) || m_map.box[beyond]) continue;
                            m_map.box[next] = false;
                            m_map.box[beyond] = true;
                            m_opening += kPushLetters[exit];
                            ++m_openingPushes;
                        } else {
                            m_opening += kWalkLetters[exit];
                        }
                        m_map.hero = next;
                    }
                    m_map.wall[cell] = true;
                    changed = true;
                }
            }
        }
        return true;
    }

    /// Pulls from each goal alone give the pushes a lone box needs from each field to that goal.
    void measureToGoals() {
        for (const int cell : m_cellOf) {
            if (m_map.goal[cell]) m_goals.push_back(cell);
        }
        const std::size_t fields = m_cellOf.size();
        m_toGoal.assign(m_goals.size() * fields, kFar);
        for (std::size_t goal = 0; goal < m_goals.size(); ++goal) {
            int* distance = &m_toGoal[goal * fields];
            std::deque<int> queue{m_goals[goal]};
            distance[m_fieldOf[m_goals[goal]]] = 0;
            while (!queue.empty()) {
                const int cell = queue.front();
                queue.pop_front();
                for (int direction = 0; direction < 4; ++direction) {
                    const int from = m_map.step(cell, direction);
                    const int hero = m_map.open(from) ? m_map.step(from, direction) : -1;
                    if (!placeable(from) || !m_map.open(hero) || distance[m_fieldOf[from]] != kFar) continue;
                    distance[m_fieldOf[from]] = distance[m_fieldOf[cell]] + 1;
                    queue.push_back(from);
                }
            }
        }
    }

    bool solved() const {
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.box[cell] && !m_map.goal[cell]) return false;
        }
        return true;
    }

    bool placeable(int cell) const { return cell >= 0 && m_fieldOf[cell] >= 0; }

    /// Whether walling up the field would cut the rest of the floor in two or more parts.
    bool splitsFloor(int field) {
        const int cut = m_cellOf[field];
        m_map.wall[cut] = true;
        std::vector<char> seen(m_map.cells(), 0);
        int parts = 0;
        for (int cell = 0; cell < m_map.cells() && parts < 2; ++cell) {
            if (m_map.wall[cell] || seen[cell]) continue;
            ++parts;
            std::vector<int> stack{cell};
            seen[cell] = 1;
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                for (int direction = 0; direction < 4; ++direction) {
                    const int next = m_map.step(at, direction);
                    if (!m_map.open(next) || seen[next]) continue;
                    seen[next] = 1;
                    stack.push_back(next);
                }
            }
        }
        m_map.wall[cut] = false;
        return parts >= 2;
    }

    void findCorridors() {
        m_corridor.assign(m_cellOf.size(), {});
        m_splits.assign(m_cellOf.size(), 0);
        for (std::size_t field = 0; field < m_cellOf.size(); ++field) {
            const int cell = m_cellOf[field];
            if (m_map.goal[cell]) continue;
            m_splits[field] = splitsFloor(static_cast<int>(field));
            const auto walled = [&](int direction) { return !m_map.open(m_map.step(cell, direction)); };
            if (walled(0) && walled(2)) m_corridor[field].axis = 1;
            if (walled(1) && walled(3)) m_corridor[field].axis = 2;
        }
        markRuns(2);
        markRuns(1);
    }

    /// Finds the runs of corridor cells along one axis and the ends a box in them is pushed to. A run's end moves
    /// one cell further when both that end and the run's first cell cut the floor in two.
    void markRuns(int axis) {
        const bool across = axis == 2;  // The run goes left to right, else top to bottom.
        const int forward = across ? 2 : 1;
        const int backward = (forward + 2) % 4;
        const int lines = across ? m_map.height : m_map.width;
        const int length = across ? m_map.width : m_map.height;
        for (int line = 0; line < lines; ++line) {
            const auto fieldAt = [&](int i) {
                if (i < 0 || i >= length) return -1;
                const int cell = across ? line * m_map.width + i : i * m_map.width + line;
                return m_fieldOf[cell];
            };
            const auto inRun = [&](int i) {
                const int field = fieldAt(i);
                return field >= 0 && m_corridor[field].axis == axis;
            };
            for (int first = 0; first < length;) {
                if (!inRun(first)) {
                    ++first;
                    continue;
                }
                int after = first;
                while (inRun(after)) ++after;
                const int start = fieldAt(first);
                int pushes = after - first;
                int behind = fieldAt(first - 1);
                int extended = 0;
                if (behind >= 0 && m_splits[behind] && m_splits[start]) {
                    behind = fieldAt(first - 2);
                    ++pushes;
                    extended = 1;
                }
                int ahead = fieldAt(after);
                if (ahead >= 0 && m_splits[ahead] && m_splits[start]) {
                    ahead = fieldAt(after + 1);
                    ++pushes;
                }
                if (pushes == 1) {
                    m_corridor[start].axis = 0;
                } else {
                    for (int k = 0; k < after - first; ++k) {
                        Corridor& corridor = m_corridor[fieldAt(first + k)];
                        corridor.end[forward] = ahead;
                        corridor.pushes[forward] = pushes - extended - k;
                        corridor.end[backward] = behind;
                        corridor.pushes[backward] = 1 + extended + k;
                    }
                }
                first = after;
            }
        }
    }

    void findDeadlocks() {
        m_deadlocks.assign(m_cellOf.size(), {});
        for (const Pattern& pattern : kPatterns) {
            if (static_cast<int>(std::ranges::count(m_map.box, true)) < pattern.boxes) continue;
            std::vector<std::string> shapes{std::string(pattern.cells)};
            int w = pattern.width;
            int h = pattern.height;
            const auto flipRows = [](const std::string& s, int sw, int sh) {
                std::string t = s;
                for (int r = 0; r < sh; ++r) std::reverse(t.begin() + r * sw, t.begin() + (r + 1) * sw);
                return t;
            };
            const auto flipColumns = [](const std::string& s, int sw, int sh) {
                std::string t = s;
                for (int r = 0; r < sh; ++r) std::copy_n(s.begin() + (sh - 1 - r) * sw, sw, t.begin() + r * sw);
                return t;
            };
            if (pattern.turned) {
                const std::string base = shapes.front();
                shapes.push_back(flipRows(base, w, h));
                shapes.push_back(flipColumns(base, w, h));
                shapes.push_back(flipColumns(flipRows(base, w, h), w, h));
            }
            for (const std::string& shape : shapes) match(shape, w, h);
            if (!pattern.turned) continue;
            std::string turned(pattern.cells.size(), '?');
            for (int r = 0; r < h; ++r) {
                for (int c = 0; c < w; ++c) turned[c * h + r] = pattern.cells[r * w + c];
            }
            std::swap(w, h);
            match(turned, w, h);
            match(flipRows(turned, w, h), w, h);
            match(flipColumns(turned, w, h), w, h);
            match(flipColumns(flipRows(turned, w, h), w, h), w, h);
        }
    }

    void match(const std::string& shape, int w, int h) {
        for (int top = 0; top + h <= m_map.height; ++top) {
            for (int left = 0; left + w <= m_map.width; ++left) {
                Deadlock deadlock;
                std::vector<int> fields;
                bool loose = false;
                bool fits = true;
                int pocket = 0;
                for (int i = 0; i < w * h && fits; ++i) {
                    const int cell = (top + i / w) * m_map.width + left + i % w;
                    switch (shape[i]) {
                        case '#': fits = m_map.wall[cell]; break;
                        case 'x':
                            fits = !m_map.goal[cell];
                            if (pocket < std::ssize(deadlock.pocket)) deadlock.pocket[pocket++] = cell;
                            break;
                        case '$':
                            fits = placeable(cell);
                            if (fits) {
                                loose = loose || !m_map.goal[cell];
                                deadlock.boxes.flip(m_fieldOf[cell]);
                                fields.push_back(m_fieldOf[cell]);
                            }
                            break;
                        default: break;
                    }
                }
                if (!fits || !loose) continue;
                const bool known = std::ranges::any_of(fields, [&](int field) {
                    return std::ranges::any_of(m_deadlocks[field], [&](const Deadlock& old) {
                        return deadlock.boxes.contains(old.boxes) && std::ranges::all_of(old.pocket, [&](int cell) {
                                   return cell < 0 || std::ranges::find(deadlock.pocket, cell) != deadlock.pocket.end();
                               });
                    });
                });
                if (known) continue;
                for (const int field : fields) {
                    if (std::ssize(m_deadlocks[field]) < m_limits.deadlockSets) m_deadlocks[field].push_back(deadlock);
                }
            }
        }
    }

    /// Whether the boxes, just pushed onto the field with the hero standing on `hero`, can never all move again. A
    /// pattern that fences a pocket holds only while the hero is outside it: from inside it can push its way out.
    bool deadlocked(const Boxes& boxes, int field, int hero) const {
        return std::ranges::any_of(m_deadlocks[field], [&](const Deadlock& deadlock) {
            return boxes.contains(deadlock.boxes) && std::ranges::find(deadlock.pocket, hero) == deadlock.pocket.end();
        });
    }

    /// Steps from `from` to every cell that boxes do not block; kUnreached elsewhere.
    std::vector<int> walk(int from, const std::vector<char>& blocked) const {
        std::vector<int> distance(m_map.cells(), kUnreached);
        std::deque<int> queue{from};
        distance[from] = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            for (int direction = 0; direction < 4; ++direction) {
                const int next = m_map.step(cell, direction);
                if (!m_map.open(next) || distance[next] != kUnreached || (!blocked.empty() && blocked[next])) continue;
                distance[next] = distance[cell] + 1;
                queue.push_back(next);
            }
        }
        return distance;
    }

    /// Marks the hero's region round the boxes of m_occupied with the next stamp; answers its least cell.
    int region(int from) {
        if (m_stamp.empty()) {
            m_stamp.assign(m_map.cells(), 0);
            m_next.resize(static_cast<std::size_t>(m_map.cells()) * 4);
            for (int cell = 0; cell < m_map.cells(); ++cell) {
                for (int direction = 0; direction < 4; ++direction) {
                    const int next = m_map.step(cell, direction);
                    m_next[cell * 4 + direction] = m_map.open(next) ? next : -1;
                }
            }
        }
        const int stamp = ++m_stampNow;
        m_region.clear();
        m_stamp[from] = stamp;
        m_region.push_back(from);
        int least = from;
        for (std::size_t i = 0; i < m_region.size(); ++i) {
            const int* next = &m_next[m_region[i] * 4];
            for (int direction = 0; direction < 4; ++direction) {
                const int cell = next[direction];
                if (cell < 0 || m_stamp[cell] == stamp || m_occupied[cell]) continue;
                m_stamp[cell] = stamp;
                m_region.push_back(cell);
                least = std::min(least, cell);
            }
        }
        return least;
    }

    void occupy(const Boxes& boxes) {
        m_occupied.assign(m_map.cells(), 0);
        for (std::size_t field = 0; field < m_cellOf.size(); ++field) {
            if (boxes.has(static_cast<int>(field))) m_occupied[m_cellOf[field]] = 1;
        }
    }

    /// The pushes still needed at least: each box goes to a goal of its own, so the cheapest way to share the goals
    /// out among the boxes, each at its lone pushes, is a lower bound. No push can lower it by more than one, so
    /// positions are taken in order of their true least total. kLargestBound when the goals cannot be shared out.
    int bound(const Boxes& boxes) const {
        std::array<int, 129> box{};
        int n = 0;
        for (std::size_t field = 0; field < m_cellOf.size(); ++field) {
            if (boxes.has(static_cast<int>(field))) box[++n] = static_cast<int>(field);
        }
        if (n == 0) return 0;
        if (n == 1) return m_toGoal[box[1]] >= kFar ? kLargestBound : m_toGoal[box[1]];
        // The assignment by potentials along shortest augmenting paths; rows are boxes, columns goals, both from 1.
        const std::size_t fields = m_cellOf.size();
        const auto cost = [&](int row, int column) { return m_toGoal[(column - 1) * fields + box[row]]; };
        constexpr int kInfinite = 1 << 30;
        std::array<int, 129> u{}, v{}, owner{}, way{}, least{};
        std::array<bool, 129> used{};
        for (int row = 1; row <= n; ++row) {
            owner[0] = row;
            int column = 0;
            std::fill_n(least.begin(), n + 1, kInfinite);
            std::fill_n(used.begin(), n + 1, false);
            do {
                used[column] = true;
                const int at = owner[column];
                int delta = kInfinite;
                int nextColumn = 0;
                for (int j = 1; j <= n; ++j) {
                    if (used[j]) continue;
                    const int reduced = cost(at, j) - u[at] - v[j];
                    if (reduced < least[j]) {
                        least[j] = reduced;
                        way[j] = column;
                    }
                    if (least[j] < delta) {
                        delta = least[j];
                        nextColumn = j;
                    }
                }
                for (int j = 0; j <= n; ++j) {
                    if (used[j]) {
                        u[owner[j]] += delta;
                        v[j] -= delta;
                    } else {
                        least[j] -= delta;
                    }
                }
                column = nextColumn;
            } while (owner[column] != 0);
            do {
                const int previous = way[column];
                owner[column] = owner[previous];
                column = previous;
            } while (column != 0);
        }
        const int total = -v[0];
        return total >= kFar ? kLargestBound : total;
    }

    std::size_t bytes() const {
        return m_chunks.size() * kChunk * sizeof(Record) + m_slots.size() * sizeof(std::uint32_t) + m_queueBytes;
    }

    Record& at(std::uint32_t index) { return m_chunks[index / kChunk][index % kChunk]; }

    static std::uint64_t hashOf(const Boxes& boxes, int hero) {
        std::uint64_t value =
            boxes.low * 0x9e3779b97f4a7c15ull ^ (boxes.high + 0x632be59bd9b4e019ull) * 0xbf58476d1ce4e5b9ull;
        value ^= static_cast<std::uint64_t>(hero) * 0x94d049bb133111ebull;
        value ^= value >> 31;
        value *= 0xd6e8feb86659fd93ull;
        return value ^ (value >> 32);
    }

    /// Stores a position, or shortens the way to one that is known. Answers the index to queue, or none when the
    /// position is known by a way as short; when memory runs out m_full is set.
    std::optional<std::uint32_t> store(const Record& record) {
        if (m_count * 2 >= m_slots.size()) grow();
        if (m_full) return std::nullopt;
        std::size_t slot = hashOf(record.boxes, record.hero) & (m_slots.size() - 1);
        while (m_slots[slot] != 0) {
            Record& old = at(m_slots[slot] - 1);
            if (old.hero == record.hero && old.boxes == record.boxes) {
                if (record.pushes >= old.pushes) return std::nullopt;
                old.pushes = record.pushes;
                old.parent = record.parent;
                return m_slots[slot] - 1;
            }
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        if (m_count % kChunk == 0) {
            if (bytes() + kChunk * sizeof(Record) > m_limits.memoryBytes) {
                m_full = true;
                return std::nullopt;
            }
            m_chunks.push_back(std::make_unique<Record[]>(kChunk));
            m_peakBytes = std::max(m_peakBytes, bytes());
        }
        at(static_cast<std::uint32_t>(m_count)) = record;
        m_slots[slot] = static_cast<std::uint32_t>(++m_count);
        return static_cast<std::uint32_t>(m_count - 1);
    }

    void grow() {
        const std::size_t size = m_slots.empty() ? 4096 : m_slots.size() * 2;
        if (bytes() + size * sizeof(std::uint32_t) > m_limits.memoryBytes) {
            m_full = true;
            return;
        }
        std::vector<std::uint32_t> slots(size, 0);
        for (std::size_t index = 0; index < m_count; ++index) {
            const Record& record = at(static_cast<std::uint32_t>(index));
            std::size_t slot = hashOf(record.boxes, record.hero) & (size - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (size - 1);
            slots[slot] = static_cast<std::uint32_t>(index + 1);
        }
        m_slots = std::move(slots);
        m_peakBytes = std::max(m_peakBytes, bytes());
    }

    void enqueue(std::uint32_t index, int f) {
        if (f >= std::ssize(m_buckets)) m_buckets.resize(f + 1);
        std::vector<std::uint32_t>& bucket = m_buckets[f];
        const std::size_t before = bucket.capacity();
        bucket.push_back(index);
        if (bucket.capacity() != before) {
            m_queueBytes += (bucket.capacity() - before) * sizeof(std::uint32_t);
            m_peakBytes = std::max(m_peakBytes, bytes());
            if (bytes() > m_limits.memoryBytes) m_full = true;
        }
    }

    // Positions are taken in order of pushes made plus the pushes still needed at least, so the first solved one
    // has the fewest pushes. Within one bound the newest goes first. A position found again by fewer pushes takes
    // the shorter way and is queued again.
    bool search() {
        Boxes start;
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.box[cell]) start.flip(m_fieldOf[cell]);
        }
        occupy(start);
        const int startBound = bound(start);
        if (startBound >= kLargestBound) return false;
        if (!store({start, 0, static_cast<std::uint16_t>(region(m_map.hero)), 0})) return false;
        enqueue(0, startBound);
        for (int f = startBound; f < std::ssize(m_buckets); ++f) {
            while (!m_buckets[f].empty()) {
                if (m_stop.stop_requested()) return false;
                const std::uint32_t index = m_buckets[f].back();
                m_buckets[f].pop_back();
                const Record record = at(index);
                // A position queued again by a shorter way leaves its first entry behind.
                if (record.pushes + bound(record.boxes) != f) continue;
                if (record.pushes == f) {
                    m_goal = index;
                    m_answerPushes = m_openingPushes + record.pushes;
                    return true;
                }
                if (!expand(index, record)) return false;
            }
        }
        return false;
    }

    /// Lists the boxes next to the hero's region (in m_listed) and, when some of them fence a pocket that they can
    /// only be pushed into and that holds a box off its goal or an empty goal, answers that pocket's label, the one
    /// with the fewest such boxes; else 0. Every solution must push into that pocket sooner or later, and pushes
    /// outside it cannot open another way to do so, so those pushes may as well come first: only they are tried.
    int fencedPocket(int reached) {
        if (m_label.empty()) {
            m_label.assign(m_map.cells(), 0);
            m_listMark.assign(m_map.cells(), 0);
        }
        const int listing = ++m_listNow;
        m_listed.clear();
        for (const int cell : m_region) {
            for (int direction = 0; direction < 4; ++direction) {
                const int next = m_next[cell * 4 + direction];
                if (next < 0 || !m_occupied[next] || m_listMark[next] == listing) continue;
                m_listMark[next] = listing;
                m_listed.push_back(next);
            }
        }
        const int base = m_labelTop;
        m_pockets.clear();
        for (const int box : m_listed) {
            if (m_label[box] > base) {
                ++m_pockets[m_label[box] - base - 1].fence;
                continue;
            }
            const int label = ++m_labelTop;
            Pocket pocket{1, true, false};
            m_fill.clear();
            m_fill.push_back(box);
            m_label[box] = label;
            for (std::size_t i = 0; i < m_fill.size(); ++i) {
                const int cell = m_fill[i];
                pocket.unfinished = pocket.unfinished || m_occupied[cell] != m_map.goal[cell];
                for (int direction = 0; direction < 4; ++direction) {
                    const int next = m_next[cell * 4 + direction];
                    if (next < 0 || m_reached[next] == reached || m_label[next] > base) continue;
                    m_label[next] = label;
                    m_fill.push_back(next);
                }
            }
            m_pockets.push_back(pocket);
        }
        for (const int box : m_listed) {
            const auto open = [&](int direction) {
                const int next = m_next[box * 4 + direction];
                return next >= 0 && m_reached[next] == reached;
            };
            if ((open(0) && open(2)) || (open(1) && open(3))) m_pockets[m_label[box] - base - 1].inward = false;
        }
        int chosen = 0;
        int fewest = 0;
        for (std::size_t i = 0; i < m_pockets.size(); ++i) {
            const Pocket& pocket = m_pockets[i];
            if (!pocket.inward || !pocket.unfinished || (chosen != 0 && pocket.fence >= fewest)) continue;
            chosen = base + 1 + static_cast<int>(i);
            fewest = pocket.fence;
        }
        return chosen;
    }

    bool expand(std::uint32_t index, const Record& record) {
        occupy(record.boxes);
        region(record.hero);
        if (m_reached.empty()) m_reached.assign(m_map.cells(), 0);
        const int reached = ++m_reachedNow;
        for (const int cell : m_region) m_reached[cell] = reached;
        const int pocket = fencedPocket(reached);
        for (const int box : m_listed) {
            if (pocket != 0 && m_label[box] != pocket) continue;
            const int field = m_fieldOf[box];
            const Corridor& corridor = m_corridor[field];
            for (int direction = 0; direction < 4; ++direction) {
                const int hero = m_next[box * 4 + (direction + 2) % 4];
                if (hero < 0 || m_reached[hero] != reached) continue;
                int target = m_next[box * 4 + direction];
                int pushes = 1;
                if (corridor.axis != 0) {
                    // Along the corridor to its end, over free cells only.
                    if (corridor.end[direction] < 0) continue;
                    pushes = corridor.pushes[direction];
                    for (int k = 1; k < pushes && placeable(target) && !m_occupied[target]; ++k) {
                        target = m_next[target * 4 + direction];
                    }
                    if (target != m_cellOf[corridor.end[direction]]) continue;
                }
                if (!placeable(target) || m_occupied[target]) continue;
                Boxes boxes = record.boxes;
                boxes.flip(field);
                boxes.flip(m_fieldOf[target]);
                const int behind = m_next[target * 4 + (direction + 2) % 4];
                if (deadlocked(boxes, m_fieldOf[target], behind)) continue;
                const int f = record.pushes + pushes + bound(boxes);
                if (f >= kLargestBound) continue;
                m_occupied[box] = 0;
                m_occupied[target] = 1;
                const int least = region(behind);
                m_occupied[target] = 0;
                m_occupied[box] = 1;
                const Record next{boxes, index, static_cast<std::uint16_t>(least),
                                  static_cast<std::uint16_t>(record.pushes + pushes)};
                if (const auto stored = store(next)) enqueue(*stored, f);
                if (m_full) return false;
            }
        }
        return true;
    }

    // The letters: between two positions one box moved along a line; the hero walks the shortest way behind it and
    // pushes.
    bool spell(std::string& out) {
        std::vector<std::uint32_t> chain;
        for (std::uint32_t index = m_goal; index != 0; index = at(index).parent) chain.push_back(index);
        std::ranges::reverse(chain);
        std::string letters = m_opening;
        int hero = m_map.hero;
        Boxes boxes = at(0).boxes;
        for (const std::uint32_t index : chain) {
            const Boxes next = at(index).boxes;
            int from = -1;
            int to = -1;
            for (std::size_t field = 0; field < m_cellOf.size(); ++field) {
                const bool before = boxes.has(static_cast<int>(field));
                if (before != next.has(static_cast<int>(field))) (before ? from : to) = m_cellOf[field];
            }
            if (from < 0 || to < 0) return false;
            int direction = 0;
            int pushes = 0;
            for (; direction < 4 && pushes == 0; ++direction) {
                for (int cell = m_map.step(from, direction), k = 1; m_map.open(cell);
                     cell = m_map.step(cell, direction), ++k) {
                    if (cell == to) {
                        pushes = k;
                        break;
                    }
                }
            }
            if (pushes == 0) return false;
            --direction;
            occupy(boxes);
            const int behind = m_map.step(from, (direction + 2) % 4);
            if (!walkTo(hero, behind, letters)) return false;
            letters.append(pushes, kPushLetters[direction]);
            hero = m_map.step(to, (direction + 2) % 4);
            boxes = next;
            if (std::ssize(letters) > m_limits.letters) return false;
        }
        out += letters;
        return true;
    }

    /// Appends the letters of a shortest walk round the boxes of m_occupied.
    bool walkTo(int from, int to, std::string& letters) const {
        const std::vector<int> distance = walk(to, m_occupied);
        if (distance[from] == kUnreached) return false;
        for (int cell = from; cell != to;) {
            for (int direction = 0; direction < 4; ++direction) {
                const int next = m_map.step(cell, direction);
                if (m_map.open(next) && !m_occupied[next] && distance[next] == distance[cell] - 1) {
                    letters += kWalkLetters[direction];
                    cell = next;
                    break;
                }
            }
        }
        return true;
    }

    struct Pocket {
        int fence;        ///< Boxes next to the hero's region that fence it.
        bool inward;      ///< No fence box can be pushed along the fence, only into the pocket.
        bool unfinished;  ///< A box off its goal, or an empty goal, in the pocket or its fence.
    };

    Map m_map;
    SolverLimits m_limits;
    std::stop_token m_stop;

    std::string m_opening;  ///< The letters that take the hero out of a dead end before the search.
    int m_openingPushes = 0;
    std::vector<int> m_goalDistance;
    std::vector<int> m_goals;   ///< The goal cells, in order.
    std::vector<int> m_toGoal;  ///< For each goal, then each field: a lone box's pushes from the field to the goal.
    std::vector<int> m_fieldOf;
    std::vector<int> m_cellOf;
    std::vector<char> m_splits;  ///< For each field: a wall there would cut the floor in two.
    std::vector<Corridor> m_corridor;
    std::vector<std::vector<Deadlock>> m_deadlocks;  ///< For each field, the sets with a box on it.

    std::vector<std::unique_ptr<Record[]>> m_chunks;
    std::vector<std::uint32_t> m_slots;
    std::size_t m_count = 0;
    std::vector<std::vector<std::uint32_t>> m_buckets;
    std::size_t m_queueBytes = 0;
    std::size_t m_peakBytes = 0;
    bool m_full = false;
    std::uint32_t m_goal = 0;
    int m_answerPushes = 0;

    std::vector<char> m_occupied;
    std::vector<int> m_stamp;  ///< The stamp of the last region search that reached each cell.
    int m_stampNow = 0;
    std::vector<int> m_next;  ///< Each cell's open neighbour in each direction, or -1.
    std::vector<int> m_region;
    std::vector<int> m_reached;  ///< Marked with m_reachedNow where the expanded position's hero can walk.
    int m_reachedNow = 0;
    std::vector<int> m_listed;    ///< The boxes next to the expanded position's region.
    std::vector<int> m_listMark;  ///< Marked with m_listNow once listed.
    int m_listNow = 0;
    std::vector<int> m_label;  ///< The pocket of each cell, valid above the labels of earlier expansions.
    int m_labelTop = 0;
    std::vector<int> m_fill;
    std::vector<Pocket> m_pockets;
};

}  // namespace

bool startSolve(std::string_view map, int heroColumn, int heroRow, int width, int height, std::string& out,
                std::stop_token stop, SolverFigures* figures, const SolverLimits& limits) {
    if (figures) *figures = {};
    auto read = readMap(map, heroColumn, heroRow, width, height);
    if (!read || stop.stop_requested()) return false;
    std::string letters;
    if (!Search(*read, limits, std::move(stop)).run(letters, figures)) return false;
    if (!checkSolution(map, heroColumn, heroRow, width, height, letters)) return false;
    out += letters;
    return true;
}

namespace {

/// The map in the usual notation, the hero as '@', or '+' on a goal; then two empty lines.
std::string textOf(const Map& map) {
    std::string text;
    for (int cell = 0; cell < map.cells(); ++cell) {
        if (map.wall[cell]) {
            text += '#';
        } else if (cell == map.hero) {
            text += map.goal[cell] ? '+' : '@';
        } else if (map.box[cell]) {
            text += map.goal[cell] ? '*' : '$';
        } else {
            text += map.goal[cell] ? '.' : ' ';
        }
        if (cell % map.width == map.width - 1) text += '\n';
    }
    return text + "\n\n";
}

}  // namespace

std::string printLevel(std::string_view text, int heroColumn, int heroRow, int width, int height) {
    const auto read = readMap(text, heroColumn, heroRow, width, height);
    return read ? textOf(*read) : std::string();
}

bool checkSolution(std::string_view text, int heroColumn, int heroRow, int width, int height, std::string_view letters,
                   std::string* report) {
    auto read = readMap(text, heroColumn, heroRow, width, height);
    if (!read) return false;
    Map& map = *read;
    const auto refuse = [&](std::string why) {
        if (report) *report += why + textOf(map);
        return false;
    };
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const char letter = letters[index];
        const std::size_t walking = kWalkLetters.find(letter);
        const std::size_t pushing = kPushLetters.find(letter);
        if (walking == std::string_view::npos && pushing == std::string_view::npos) return false;
        const bool push = pushing != std::string_view::npos;
        const int direction = static_cast<int>(push ? pushing : walking);
        const int next = map.step(map.hero, direction);
        const int beyond = next < 0 ? -1 : map.step(next, direction);
        // A walk needs free floor; a push a box, and free floor behind it.
        const bool possible = push ? map.open(next) && map.box[next] && map.open(beyond) && !map.box[beyond]
                                   : map.open(next) && !map.box[next];
        if (!possible) return refuse(fmt::format("{}: can't do a move '{}'\n", index, letter));
        if (push) {
            map.box[next] = false;
            map.box[beyond] = true;
        }
        map.hero = next;
    }
    for (int cell = 0; cell < map.cells(); ++cell) {
        if (map.box[cell] != map.goal[cell]) return refuse("level is not finished!\n");
    }
    return true;
}

}  // namespace sliding
