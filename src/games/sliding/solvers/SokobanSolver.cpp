#include "games/sliding/solvers/SokobanSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace sliding {
namespace {

constexpr int kLargestSide = 64;
constexpr int kLargestBound = 10'000;  ///< Pushes plus the distance still to go; a position beyond it is not queued.
constexpr std::uint32_t kChunk = 65'536;
constexpr int kUnreached = -1;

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
    // The analysis: unreachable cells become walls, cells from which a lone box reaches no goal are dead, and the
    // rest are numbered as fields.
    bool analyse() {
        const std::vector<int> reach = walk(m_map.hero, {});
        int boxes = 0;
        int goals = 0;
        for (int cell = 0; cell < m_map.cells(); ++cell) {
            if (m_map.wall[cell]) continue;
            if (reach[cell] == kUnreached) {
                if (m_map.box[cell] != m_map.goal[cell]) return false;
                m_map.wall[cell] = true;
                m_map.box[cell] = m_map.goal[cell] = false;
                continue;
            }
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
        findDeadlocks();
        return true;
    }

    bool placeable(int cell) const { return cell >= 0 && m_fieldOf[cell] >= 0; }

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
                Boxes set;
                std::vector<int> fields;
                bool loose = false;
                bool fits = true;
                for (int i = 0; i < w * h && fits; ++i) {
                    const int cell = (top + i / w) * m_map.width + left + i % w;
                    switch (shape[i]) {
                        case '#': fits = m_map.wall[cell]; break;
                        case 'x': fits = !m_map.goal[cell]; break;
                        case '$':
                            fits = placeable(cell);
                            if (fits) {
                                loose = loose || !m_map.goal[cell];
                                set.flip(m_fieldOf[cell]);
                                fields.push_back(m_fieldOf[cell]);
                            }
                            break;
                        default: break;
                    }
                }
                if (!fits || !loose) continue;
                const bool known = std::ranges::any_of(fields, [&](int field) {
                    return std::ranges::any_of(m_deadlocks[field], [&](const Boxes& old) { return set.contains(old); });
                });
                if (known) continue;
                for (const int field : fields) {
                    if (std::ssize(m_deadlocks[field]) < m_limits.deadlockSets) m_deadlocks[field].push_back(set);
                }
            }
        }
    }

    bool deadlocked(const Boxes& boxes, int field) const {
        return std::ranges::any_of(m_deadlocks[field], [&](const Boxes& set) { return boxes.contains(set); });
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

    /// Marks the hero's region round the crates of m_occupied with the next stamp; answers its least cell.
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

    int bound(const Boxes& boxes) const {
        int sum = 0;
        for (std::size_t field = 0; field < m_cellOf.size(); ++field) {
            if (boxes.has(static_cast<int>(field))) sum += m_goalDistance[m_cellOf[field]];
        }
        return sum;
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
                    m_answerPushes = record.pushes;
                    return true;
                }
                if (!expand(index, record)) return false;
            }
        }
        return false;
    }

    bool expand(std::uint32_t index, const Record& record) {
        occupy(record.boxes);
        region(record.hero);
        if (m_reached.empty()) m_reached.assign(m_map.cells(), 0);
        const int reached = ++m_reachedNow;
        for (const int cell : m_region) m_reached[cell] = reached;
        const int base = bound(record.boxes);
        for (std::size_t field = 0; field < m_cellOf.size(); ++field) {
            if (!record.boxes.has(static_cast<int>(field))) continue;
            const int box = m_cellOf[field];
            for (int direction = 0; direction < 4; ++direction) {
                const int hero = m_next[box * 4 + (direction + 2) % 4];
                const int target = m_next[box * 4 + direction];
                if (hero < 0 || m_reached[hero] != reached || !placeable(target) || m_occupied[target]) continue;
                Boxes boxes = record.boxes;
                boxes.flip(static_cast<int>(field));
                boxes.flip(m_fieldOf[target]);
                if (deadlocked(boxes, m_fieldOf[target])) continue;
                const int f = record.pushes + 1 + base - m_goalDistance[box] + m_goalDistance[target];
                if (f >= kLargestBound) continue;
                m_occupied[box] = 0;
                m_occupied[target] = 1;
                const int least = region(box);
                m_occupied[target] = 0;
                m_occupied[box] = 1;
                const Record next{boxes, index, static_cast<std::uint16_t>(least),
                                  static_cast<std::uint16_t>(record.pushes + 1)};
                if (const auto stored = store(next)) enqueue(*stored, f);
                if (m_full) return false;
            }
        }
        return true;
    }

    // The letters: between two positions one box moved by one cell; the hero walks the shortest way behind it and
    // pushes.
    bool spell(std::string& out) {
        std::vector<std::uint32_t> chain;
        for (std::uint32_t index = m_goal; index != 0; index = at(index).parent) chain.push_back(index);
        std::ranges::reverse(chain);
        std::string letters;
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
            int direction = 0;
            while (direction < 4 && m_map.step(from, direction) != to) ++direction;
            if (from < 0 || direction == 4) return false;
            occupy(boxes);
            const int behind = m_map.step(from, (direction + 2) % 4);
            if (!walkTo(hero, behind, letters)) return false;
            letters += kPushLetters[direction];
            hero = from;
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

    Map m_map;
    SolverLimits m_limits;
    std::stop_token m_stop;

    std::vector<int> m_goalDistance;
    std::vector<int> m_fieldOf;
    std::vector<int> m_cellOf;
    std::vector<std::vector<Boxes>> m_deadlocks;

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

bool checkSolution(std::string_view text, int heroColumn, int heroRow, int width, int height,
                   std::string_view letters) {
    auto read = readMap(text, heroColumn, heroRow, width, height);
    if (!read) return false;
    Map& map = *read;
    for (const char letter : letters) {
        const std::size_t walking = kWalkLetters.find(letter);
        const std::size_t pushing = kPushLetters.find(letter);
        if (walking == std::string_view::npos && pushing == std::string_view::npos) return false;
        const int direction = static_cast<int>(walking != std::string_view::npos ? walking : pushing);
        const int next = map.step(map.hero, direction);
        if (!map.open(next)) return false;
        if (pushing != std::string_view::npos && !map.box[next]) return false;
        if (map.box[next]) {
            const int beyond = map.step(next, direction);
            if (!map.open(beyond) || map.box[beyond]) return false;
            map.box[next] = false;
            map.box[beyond] = true;
        }
        map.hero = next;
    }
    for (int cell = 0; cell < map.cells(); ++cell) {
        if (map.box[cell] && !map.goal[cell]) return false;
    }
    return true;
}

}  // namespace sliding
