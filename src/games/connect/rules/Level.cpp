/*
 * Turns a level row into a checked Level in three stages, each needing the one before: the board
 * gives the tags a meaning, the pairs are looked up on it, and the answer is drawn over both. The
 * first stage to fail ends the parse with its reason.
 */
#include "games/connect/rules/Level.h"

#include <set>

#include "base/NumberList.h"
#include "games/connect/rules/BoardRules.h"

namespace flow {
namespace {

Result<Board> parseBoard(const LevelRow& row) {
    const auto size = parseNumbers(row.size);
    if (!size) return size.failure();
    const auto extras = parseNumbers(row.extras);
    if (!extras) return extras.failure();
    return Board::make(row.kind, *size, *extras);
}

Result<std::vector<Pair>> parsePairs(const Board& board, std::string_view text) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return groups.failure();
    const int maxPairs = rulesOf(board.kind()).maxPairs;
    if (groups->empty() || std::ssize(*groups) > maxPairs) {
        return fail("{} pairs of dots, not 1 to {}", groups->size(), maxPairs);
    }

    std::vector<Pair> pairs;
    // Shared by all groups, so it catches a tag repeated within one pair as well as between two.
    std::set<int> taken;
    for (const Numbers& tags : *groups) {
        if (tags.size() != 2) return fail("the dots {} are not a pair", joinNumbers(tags));
        for (const int tag : tags) {
            const NodeId node = board.getItemByTag(tag);
            // This has to come before the bridge test, which uses the node as an index.
            if (node == kNoNode) return fail("the dot {} is off the board", tag);
            if (board.isBridge(node)) return fail("the dot {} is on a bridge", tag);
            if (!taken.insert(tag).second) return fail("the dot {} is listed twice", tag);
        }
        // The place in the row becomes the colour: the third group is colour 2.
        pairs.push_back({board.getItemByTag(tags[0]), board.getItemByTag(tags[1])});
    }
    return pairs;
}

Result<std::vector<Path>> parseAnswer(const Board& board, std::span<const Pair> pairs, std::string_view text) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return groups.failure();

    std::vector<Path> answer;
    // The answer is drawn on a blank position under the same checks as a saved game, so a later
    // path may not enter cells of an earlier one.
    Paths drawn(board.nodeCount(), pairs);
    for (const Numbers& tags : *groups) {
        const auto path = board.pathOf(tags);
        if (!path) return path.failure();
        if (const auto added = drawn.addChecked(board, *path); !added) return added.failure();
        answer.push_back(*path);
    }
    // Each path can be valid by itself and still leave a pair open or a node empty. Both halves of
    // a bridge count as nodes here.
    if (!drawn.solved()) return fail("the answer does not solve the level");
    return answer;
}

}  // namespace

Result<Level> Level::parse(const LevelRow& row) {
    const auto board = parseBoard(row);
    if (!board) return board.failure();
    const auto pairs = parsePairs(*board, row.dots);
    if (!pairs) return pairs.failure();
    const auto answer = parseAnswer(*board, *pairs, row.answer);
    if (!answer) return answer.failure();
    return Level{*board, *pairs, *answer};
}

}  // namespace flow
