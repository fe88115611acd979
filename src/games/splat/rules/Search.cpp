/*
 * Searches for rolls that finish a maze from where a puzzle stands. Moves first works out every
 * roll from every floor cell, so that a step of the search is only a lookup and an OR of bits.
 * Both searches append Positions to a vector, where each names its parent by index, and keep a set
 * of those seen; waysTo() follows the parents back to give the rolls. fewestRolls() goes through
 * all positions in order of depth, while someRolls() cuts each depth to a fixed width.
 */
#include "games/splat/rules/Search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_set>

namespace splat {
namespace {

// The index here is also the index into the four moves of a floor cell, so both must keep the same
// order.
constexpr Direction kWays[] = {Direction::Down, Direction::Left, Direction::Up, Direction::Right};

/// The painted floor as bits, by the floor's own numbering.
using Painted = std::vector<std::uint64_t>;

// A state of the search. `parent` is an index into the vector of positions, -1 for the first, and
// `way` is the roll that led here from the parent.
struct Position {
    Painted painted;
    int ball = 0;
    int parent = -1;
    Direction way = Direction::Up;
};

struct Key {
    const Position* position;
};

/// The floor numbered apart, and each roll from each floor cell: where it stops and what it paints.
class Moves {
public:
    // Rounds up to whole words: 70 floor cells need (70 + 63) / 64 = 2. All floor cells must be
    // numbered before any roll is stored, since a roll may enter cells with higher numbers.
    explicit Moves(const Level& level) : m_words((countFloor(level) + 63) / 64) {
        std::vector<int> floorOf(level.cellCount(), -1);
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            if (!level.isFloor(cell)) continue;
            floorOf[cell] = static_cast<int>(m_cellOf.size());
            m_cellOf.push_back(cell);
        }
        m_floorOf = floorOf;
        for (const int cell : m_cellOf) {
            std::array<Move, 4> moves;
            for (int way = 0; way < 4; ++way) {
                const Roll roll = rollFrom(level, cell, kWays[way]);
                // A roll enters floor only, so the lookup never gives the -1 of a wall. A bump
                // stops on the cell it began from.
                moves[way].stop = floorOf[roll.stop(cell)];
                moves[way].paints.assign(m_words, 0);
                for (const int entered : roll.path) set(moves[way].paints, floorOf[entered]);
            }
            m_moves.push_back(moves);
        }
    }

    struct Move {
        int stop = 0;
        Painted paints;
    };

    Position startOf(const Puzzle& puzzle) const {
        Position position{Painted(m_words, 0), m_floorOf[puzzle.ball()]};
        for (std::size_t floor = 0; floor < m_cellOf.size(); ++floor) {
            if (puzzle.isPainted(m_cellOf[floor])) set(position.painted, static_cast<int>(floor));
        }
        return position;
    }
    // Bits past the last floor cell are never set, so the count equals the number of floor cells
    // only when all are painted.
    bool isAll(const Painted& painted) const {
        int count = 0;
        for (const std::uint64_t word : painted) count += std::popcount(word);
        return count == std::ssize(m_cellOf);
    }
    const std::array<Move, 4>& from(int floor) const { return m_moves[floor]; }

    // Floor 70 is bit 6 of word 1. The one is 64 bits wide because the shift goes up to 63.
    static void set(Painted& painted, int floor) { painted[floor / 64] |= std::uint64_t{1} << (floor % 64); }
    static int count(const Painted& painted) {
        int total = 0;
        for (const std::uint64_t word : painted) total += std::popcount(word);
        return total;
    }

private:
    static int countFloor(const Level& level) {
        int floor = 0;
        for (int cell = 0; cell < level.cellCount(); ++cell) floor += level.isFloor(cell) ? 1 : 0;
        return floor;
    }

    int m_words;
    std::vector<int> m_cellOf;
    // The floor number of each cell of the board, -1 for a wall; m_cellOf is the way back.
    std::vector<int> m_floorOf;
    std::vector<std::array<Move, 4>> m_moves;
};

// Hash and equality take the ball and the paint but not the parent or the way, so a state reached
// by a second route counts as seen.
struct PositionHash {
    std::size_t operator()(const Position& position) const {
        std::uint64_t hash = static_cast<std::uint64_t>(position.ball) * 0x9E3779B97F4A7C15ull;
        for (const std::uint64_t word : position.painted) hash = (hash ^ word) * 0x100000001B3ull + (hash >> 29);
        return static_cast<std::size_t>(hash);
    }
};

struct SamePosition {
    bool operator()(const Position& a, const Position& b) const { return a.ball == b.ball && a.painted == b.painted; }
};

// Paint is only ever added. Both bit sets have the same number of words, as they come from the
// same Moves.
Position after(const Position& position, const Moves::Move& move, int parent, Direction way) {
    Position next{position.painted, move.stop, parent, way};
    for (std::size_t word = 0; word < next.painted.size(); ++word) next.painted[word] |= move.paints[word];
    return next;
}

// Collects the rolls from last to first, then reverses them. With parents 5 to 2 to 0, it takes
// the ways of 5 and 2 and returns those of 2 and 5; for the first position the list is empty.
std::vector<Direction> waysTo(const std::vector<Position>& positions, int last) {
    std::vector<Direction> ways;
    for (int at = last; positions[at].parent >= 0; at = positions[at].parent) ways.push_back(positions[at].way);
    std::ranges::reverse(ways);
    return ways;
}

}  // namespace

// The vector serves as the queue, so positions are taken in order of their number of rolls and the
// first fully painted one has the fewest.
std::optional<std::vector<Direction>> fewestRolls(const Puzzle& from, int mostPositions) {
    const Moves moves(from.level());
    std::vector<Position> positions{moves.startOf(from)};
    std::unordered_set<Position, PositionHash, SamePosition> seen{positions.front()};
    for (std::size_t next = 0; next < positions.size(); ++next) {
        if (moves.isAll(positions[next].painted)) return waysTo(positions, static_cast<int>(next));
        for (int way = 0; way < 4; ++way) {
            const Moves::Move& move = moves.from(positions[next].ball)[way];
            // The ball stays put only on a bump, which paints nothing.
            if (move.stop == positions[next].ball) continue;
            // Positions are named by index because push_back may move the vector's storage; `move`
            // stays valid, as it refers into `moves`.
            Position reached = after(positions[next], move, static_cast<int>(next), kWays[way]);
            if (!seen.insert(reached).second) continue;
            // The start counts towards the limit, and the search gives up when one more new
            // position would pass it.
            if (std::ssize(positions) >= mostPositions) return std::nullopt;
            positions.push_back(std::move(reached));
        }
    }
    return std::nullopt;
}

std::optional<std::vector<Direction>> someRolls(const Puzzle& from, int width, int mostRolls) {
    const Moves moves(from.level());
    std::vector<Position> positions{moves.startOf(from)};
    std::vector<int> layer{0};
    std::unordered_set<Position, PositionHash, SamePosition> seen{positions.front()};
    // At each depth the layer holds positions that many rolls from the start, so the test is made
    // up to and including mostRolls.
    for (int depth = 0; depth <= mostRolls && !layer.empty(); ++depth) {
        for (const int at : layer) {
            if (moves.isAll(positions[at].painted)) return waysTo(positions, at);
        }
        std::vector<int> next;
        for (const int at : layer) {
            for (int way = 0; way < 4; ++way) {
                const Moves::Move& move = moves.from(positions[at].ball)[way];
                if (move.stop == positions[at].ball) continue;
                Position reached = after(positions[at], move, at, kWays[way]);
                if (!seen.insert(reached).second) continue;
                next.push_back(static_cast<int>(positions.size()));
                positions.push_back(std::move(reached));
            }
        }
        // The most painted first; ties keep the order found, so the search is the same everywhere.
        std::ranges::stable_sort(next, std::ranges::greater{},
                                 [&](int at) { return Moves::count(positions[at].painted); });
        // A fully painted position has the highest count and so survives the cut at any width from
        // 1. Those cut stay in `seen` and are not tried again at a later depth.
        if (std::ssize(next) > width) next.resize(width);
        layer = std::move(next);
    }
    return std::nullopt;
}

}  // namespace splat
