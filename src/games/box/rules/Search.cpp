/*
 * Looks for move sequences that empty a board, by recursion on copies of it. Finder proves or
 * refutes one depth at a time, and Counter adds up the sequences of an exact length. Both remember
 * positions by board and moves left, and both stop descending once their visits pass the budget.
 */
#include "games/box/rules/Search.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace box {
namespace {

/// The boxes by cell, each by its place in the list, which decides everything that follows.
std::string keyOf(const Board& board, int depth) {
    std::string key(static_cast<std::size_t>(board.columns() * board.rows() + 1), '\0');
    for (int cell = 0; cell < board.columns() * board.rows(); ++cell) key[cell] = static_cast<char>(board.at(cell) + 1);
    // The moves left belong to the key: a position that fails with 2 moves may still clear with 3.
    key.back() = static_cast<char>(depth);
    return key;
}

struct Finder {
    long budget = 0;
    long visited = 0;
    std::unordered_set<std::string> dead;
    std::vector<Move> path;

    bool clears(const Board& board, int depth) {
        if (board.empty()) return true;
        if (depth == 0 || board.stranded() || ++visited > budget) return false;
        std::string key = keyOf(board, depth);
        if (dead.contains(key)) return false;
        for (const Move& move : board.moves()) {
            Board next = board;
            next.play(move);
            path.push_back(move);
            if (clears(next, depth - 1)) return true;
            path.pop_back();
        }
        // Once the budget is passed, a failure proves nothing, so it must not be remembered as
        // dead.
        if (visited <= budget) dead.insert(std::move(key));
        return false;
    }
};

struct Counter {
    long budget = 0;
    long visited = 0;
    bool cut = false;
    std::unordered_map<std::string, long> known;

    long ways(const Board& board, int depth) {
        // A board emptied with moves to spare counts as zero, since the length must be exact.
        if (board.empty()) return depth == 0 ? 1 : 0;
        if (depth == 0 || board.stranded()) return 0;
        if (++visited > budget) {
            cut = true;
            return 0;
        }
        std::string key = keyOf(board, depth);
        if (const auto found = known.find(key); found != known.end()) return found->second;
        long total = 0;
        for (const Move& move : board.moves()) {
            Board next = board;
            next.play(move);
            total += ways(next, depth - 1);
        }
        // After a cut the total may be too low, so it is not kept for reuse.
        if (!cut) known.emplace(std::move(key), total);
        return total;
    }
};

}  // namespace

std::optional<std::vector<Move>> findClearing(const Board& board, int most, long budget, bool* cut) {
    Finder finder{.budget = budget};
    // Deepening from zero makes the first path found a shortest one. The visits add up over all
    // depths, and the dead positions stay valid because their keys hold the depth.
    for (int depth = 0; depth <= most; ++depth) {
        finder.path.clear();
        if (finder.clears(board, depth)) return finder.path;
        if (finder.visited > budget) break;
    }
    if (cut) *cut = finder.visited > budget;
    return std::nullopt;
}

Count countClearings(const Board& board, int moves, long budget) {
    Counter counter{.budget = budget};
    const long ways = counter.ways(board, moves);
    return {ways, counter.cut};
}

}  // namespace box
