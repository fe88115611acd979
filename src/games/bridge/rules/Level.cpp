/*
 * Turns the texts of a level row into a checked board, and answers questions about its islands and
 * lines. `Level::parse` works in stages that feed each other: islands give neighbours, neighbours
 * give lines, and lines take the bridge counts of the solution. It then lays that solution on a
 * `Puzzle` and accepts the level only if the puzzle counts as solved. The first failure ends the
 * parse with its reason. A line's index follows from the order of the islands, and hints and saved
 * positions name lines by that index.
 */
#include "games/bridge/rules/Level.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/bridge/rules/Puzzle.h"

namespace bridge {
namespace {

// Two bridges towards each of four neighbours make eight the most that an island can take.
constexpr int kLargestNumber = 8;

// `None` would give -1, so callers rule it out before they index with the result.
int slot(Direction towards) {
    return static_cast<int>(towards) - 1;
}

Status readIslands(Level& level, std::string_view text) {
    const auto groups = parseNumberGroups(text);
    if (!groups) return fail("islands: {}", groups.error());
    const int cells = level.side * level.side;
    std::vector<bool> taken(cells, false);
    for (const Numbers& group : *groups) {
        if (group.size() != 2) return fail("an island is not a cell and a number");
        const int cell = group[0];
        const int number = group[1];
        if (cell < 0 || cell >= cells) return fail("the island on cell {} is off the board", cell);
        if (taken[cell]) return fail("two islands on cell {}", cell);
        if (number < 1 || number > kLargestNumber) return fail("the island on cell {} needs {}", cell, number);
        taken[cell] = true;
        // Cells run along the rows from the bottom left: with a side of 5, cell 13 is row 2,
        // column 3.
        level.islands.push_back({cell, cell / level.side, cell % level.side, number});
    }
    if (level.islands.size() < 2) return fail("fewer than two islands");
    return {};
}

void bindNeighbours(Level& level) {
    const int count = static_cast<int>(level.islands.size());
    level.neighbours.assign(count, {-1, -1, -1, -1});
    for (int i = 0; i < count; ++i) {
        const Island& here = level.islands[i];
        auto& nearest = level.neighbours[i];
        for (int j = 0; j < count; ++j) {
            const Island& there = level.islands[j];
            // An island shares its own column, so without this it would become its own down
            // neighbour at distance 0.
            if (j == i) continue;
            Direction towards = Direction::None;
            int distance = 0;
            if (there.column == here.column) {
                towards = there.row > here.row ? Direction::Up : Direction::Down;
                distance = std::abs(there.row - here.row);
            } else if (there.row == here.row) {
                towards = there.column < here.column ? Direction::Left : Direction::Right;
                distance = std::abs(there.column - here.column);
            } else {
                continue;
            }
            int& current = nearest[slot(towards)];
            // One of the two differences is 0 for a neighbour in a straight line, so the sum is
            // the plain distance.
            const auto away = [&](int k) {
                return std::abs(level.islands[k].row - here.row) + std::abs(level.islands[k].column - here.column);
            };
            if (current < 0 || distance < away(current)) current = j;
        }
    }
}

// Looking only up and right finds each pair once and makes `first` the lower or left island, an
// order that `cross` and `Puzzle::crossingBeyond` rely on. Changing the order of the pushes would
// renumber the lines and give saved positions another meaning.
void makeLines(Level& level) {
    for (int i = 0; i < std::ssize(level.islands); ++i) {
        if (const int up = level.neighbour(i, Direction::Up); up >= 0) level.lines.push_back({i, up, true});
        if (const int right = level.neighbour(i, Direction::Right); right >= 0)
            level.lines.push_back({i, right, false});
    }
    const int count = static_cast<int>(level.lines.size());
    level.crossings.assign(count, {});
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            if (!level.cross(a, b)) continue;
            level.crossings[a].push_back(b);
            level.crossings[b].push_back(a);
        }
    }
}

Status readSolution(Level& level, std::string_view pairsText, std::string_view countsText) {
    const auto pairs = parseNumberGroups(pairsText);
    if (!pairs) return fail("solution: {}", pairs.error());
    const auto counts = parseNumbers(countsText);
    if (!counts) return fail("counts: {}", counts.error());
    if (counts->size() != pairs->size()) return fail("{} counts for {} pairs", counts->size(), pairs->size());
    for (std::size_t k = 0; k < pairs->size(); ++k) {
        const Numbers& pair = (*pairs)[k];
        if (pair.size() != 2) return fail("a pair of the solution is not two cells");
        const int count = (*counts)[k];
        if (count < 1 || count > 2) return fail("a pair of the solution has {} bridges", count);
        const int a = level.islandAt(pair[0]);
        const int b = level.islandAt(pair[1]);
        const auto line = a >= 0 && b >= 0 ? level.lineBetween(a, b) : std::nullopt;
        if (!line) return fail("the pair {}^{} is not two neighbouring islands", pair[0], pair[1]);
        // Counts of 0 are refused above, so an answer other than 0 means that the pair was read
        // before, in either order.
        if (level.lines[*line].answer != 0) return fail("the pair {}^{} comes twice", pair[0], pair[1]);
        level.lines[*line].answer = count;
    }
    return {};
}

}  // namespace

int Level::neighbour(int island, Direction towards) const {
    if (towards == Direction::None || island < 0 || island >= std::ssize(neighbours)) return -1;
    return neighbours[island][slot(towards)];
}

std::optional<int> Level::lineBetween(int a, int b) const {
    for (int line = 0; line < std::ssize(lines); ++line) {
        const Line& each = lines[line];
        if ((each.first == a && each.second == b) || (each.first == b && each.second == a)) return line;
    }
    return std::nullopt;
}

int Level::islandAt(int cell) const {
    const auto found = std::ranges::find(islands, cell, &Island::cell);
    return found == islands.end() ? -1 : static_cast<int>(found - islands.begin());
}

bool Level::cross(int a, int b) const {
    const Line& one = lines[a];
    const Line& other = lines[b];
    if (one.vertical == other.vertical) return false;
    const Line& upright = one.vertical ? one : other;
    const Line& level = one.vertical ? other : one;
    const Island& bottom = islands[upright.first];
    const Island& top = islands[upright.second];
    const Island& left = islands[level.first];
    const Island& right = islands[level.second];
    // Strict comparisons let lines meet at an island without crossing. An upright line in column 2
    // from row 0 to 4 is crossed by one in row 2 from column 0 to 4, but not by one that starts at
    // its bottom island, as 2 < 2 fails.
    return left.column < bottom.column && bottom.column < right.column && bottom.row < left.row && left.row < top.row;
}

Result<Level> Level::parse(const LevelRow& row) {
    if (row.side < kSmallestSide || row.side > kLargestSide) return fail("the side {} is out of range", row.side);
    Level level;
    level.side = row.side;
    if (const Status read = readIslands(level, row.islands); !read) return read.failure();
    bindNeighbours(level);
    makeLines(level);
    // Checked before anything can make a hint: indices up to 125 become digits up to 126, which
    // fit in seven bits.
    if (std::ssize(level.lines) > kMostLines) return fail("{} places for bridges", level.lines.size());
    if (const Status read = readSolution(level, row.solution, row.counts); !read) return read.failure();
    for (int line = 0; line < std::ssize(level.lines); ++line) {
        for (const int other : level.crossings[line]) {
            if (level.lines[line].answer > 0 && level.lines[other].answer > 0) {
                return fail("the solution crosses itself");
            }
        }
    }
    // `solved` does not look at crossings, so the loop above has to. That other answers fit the
    // same numbers is not tested.
    Puzzle answer(level);
    answer.showAnswer();
    if (!answer.solved()) return fail("the solution does not join every island with its number");
    return level;
}

}  // namespace bridge
