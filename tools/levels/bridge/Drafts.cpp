/*
 * Drafts boards by growing a solution first and reading the puzzle off it. A Sketch begins with
 * one placed island, grows others out of those it has, then joins some neighbours with extra
 * bridges, and at last gives each island the sum of its bridges as its number. Since every new
 * island is joined to an old one, the whole board hangs together. Nothing here checks that the
 * solution is the only one; that is left to the rating of the table. The two lesson drafts skip
 * the growing and write fixed shapes at random places.
 */
#include "levels/bridge/Drafts.h"

#include <algorithm>
#include <array>

#include "base/NumberList.h"

namespace levels::bridging {
namespace {

// The ends are cells of the grid, not indices of islands, and the count is 1 or 2.
struct Bridge {
    int a = 0;
    int b = 0;
    int count = 1;
};

constexpr std::array<std::array<int, 2>, 4> kSteps{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};  // rows, columns

/// Islands and bridges on a grid as they are drafted. A cell under a bridge holds no island and no other bridge.
class Sketch {
public:
    // Holds a reference to the caller's random source, so a sketch must not outlive it.
    Sketch(int side, Random& random)
        : m_side(side), m_random(random), m_island(side * side, -1), m_under(side * side, 0) {}

    int islands() const { return static_cast<int>(m_cells.size()); }

    // The index is taken before the cell is added, so the first island gets 0. Nothing is checked
    // here, and one island must be placed before grow, which picks from those present.
    void place(int cell) {
        m_island[cell] = islands();
        m_cells.push_back(cell);
    }

    /// Tries once to grow a new island out of an old one, joined to it.
    bool grow(float doubles) {
        const int from = m_random.pick(m_cells);
        const auto& step = m_random.pick(kSteps);
        // At least 2, so that a cell for the bridge lies between the islands. On side 5, going
        // right by 2 from cell 6 gives row 1, column 3, which is cell 8, with the bridge over cell
        // 7.
        const int length = m_random.between(2, m_side - 1);
        const int row = from / m_side + step[0] * length;
        const int column = from % m_side + step[1] * length;
        if (!inside(row, column)) return false;
        const int cell = row * m_side + column;
        // The target cell is tested by itself because clear looks only at the cells between. All
        // tests come before the first change, so a failed try leaves the sketch as it was.
        if (m_island[cell] >= 0 || m_under[cell] != 0 || besideAny(row, column) || !clear(from, cell)) return false;
        place(cell);
        lay(from, cell, m_random.chance(doubles) ? 2 : 1);
        return true;
    }

    /// Bridges on some free lines between nearest neighbours that cross nothing.
    void addExtras(float extras, float doubles) {
        // Each pair of neighbours is met from both ends and so has two chances: with extras at 0.2
        // a free line is filled with a chance of 0.36, unless another bridge crosses it in the
        // meantime.
        for (int island = 0; island < islands(); ++island) {
            for (const auto& step : kSteps) {
                const int other = nearest(m_cells[island], step);
                // The line is tested again each time, as an extra laid a moment ago may now be in
                // the way.
                if (other < 0 || joinedAlready(m_cells[island], other) || !clear(m_cells[island], other)) continue;
                if (m_random.chance(extras)) lay(m_cells[island], other, m_random.chance(doubles) ? 2 : 1);
            }
        }
    }

    Row row() const {
        std::vector<int> order(m_cells);
        std::ranges::sort(order);
        std::vector<int> number(m_side * m_side, 0);
        for (const Bridge& bridge : m_bridges) {
            // An island with a double and a single bridge gets 3. Islands are written by rising
            // cell, while bridges keep the order in which they were laid.
            number[bridge.a] += bridge.count;
            number[bridge.b] += bridge.count;
        }
        std::vector<Numbers> islands;
        for (const int cell : order) islands.push_back({cell, number[cell]});
        return rowOf(islands, m_bridges);
    }

    // Static so that the lessons can use it without a sketch. The size is written as 0 and each
    // caller puts the real side into the first column afterwards. Pairs and counts run in the same
    // order.
    static Row rowOf(const std::vector<Numbers>& islands, const std::vector<Bridge>& bridges) {
        std::vector<Numbers> pairs;
        Numbers counts;
        for (const Bridge& bridge : bridges) {
            pairs.push_back({bridge.a, bridge.b});
            counts.push_back(bridge.count);
        }
        return {std::to_string(0), joinNumberGroups(islands), joinNumberGroups(pairs), joinNumbers(counts), "0"};
    }

private:
    bool inside(int row, int column) const { return row >= 0 && column >= 0 && row < m_side && column < m_side; }

    // Looks at the four sides only; islands may touch at a corner. The inside test comes first, as
    // a column past the edge would otherwise read a cell of the next row.
    bool besideAny(int row, int column) const {
        return std::ranges::any_of(kSteps, [&](const auto& step) {
            const int r = row + step[0];
            const int c = column + step[1];
            return inside(r, c) && m_island[r * m_side + c] >= 0;
        });
    }

    /// The cells strictly between two cells of a row or a column, which must hold nothing.
    bool clear(int a, int b) const {
        // The difference of two comparisons is -1, 0 or 1. On side 5, from 6 to 16 the row step is
        // 1 and the column step 0, so the walk visits 11 and stops. The cells must share a row or
        // a column, or the walk could miss its end.
        const int rowStep = (b / m_side > a / m_side) - (b / m_side < a / m_side);
        const int columnStep = (b % m_side > a % m_side) - (b % m_side < a % m_side);
        for (int cell = a + rowStep * m_side + columnStep; cell != b; cell += rowStep * m_side + columnStep) {
            if (m_island[cell] >= 0 || m_under[cell] != 0) return false;
        }
        return true;
    }

    // Gives a cell, or -1 when the edge comes first. Bridges on the way do not stop it, which is
    // why addExtras asks clear as well.
    int nearest(int cell, const std::array<int, 2>& step) const {
        for (int row = cell / m_side + step[0], column = cell % m_side + step[1]; inside(row, column);
             row += step[0], column += step[1]) {
            if (m_island[row * m_side + column] >= 0) return row * m_side + column;
        }
        return -1;
    }

    // Compares both orders, since a bridge is stored from the island it was laid from.
    bool joinedAlready(int a, int b) const {
        return std::ranges::any_of(m_bridges, [&](const Bridge& bridge) {
            return (bridge.a == a && bridge.b == b) || (bridge.a == b && bridge.b == a);
        });
    }

    // Marks the cells between the ends but not the ends themselves. A double bridge leaves the
    // same mark as a single one.
    void lay(int a, int b, int count) {
        const int rowStep = (b / m_side > a / m_side) - (b / m_side < a / m_side);
        const int columnStep = (b % m_side > a % m_side) - (b % m_side < a % m_side);
        for (int cell = a + rowStep * m_side + columnStep; cell != b; cell += rowStep * m_side + columnStep) {
            m_under[cell] = 1;
        }
        m_bridges.push_back({a, b, count});
    }

    int m_side;
    Random& m_random;
    // By cell: the island's index in m_cells, or -1 for none.
    std::vector<int> m_island;
    // By cell: 1 where a bridge passes, 0 elsewhere.
    std::vector<int> m_under;
    std::vector<int> m_cells;
    std::vector<Bridge> m_bridges;
};

}  // namespace

// Four columns are enough; the fifth, the spare one, is not read.
Result<bridge::Level> levelOf(const Row& row) {
    if (row.size() < 4) return fail("{} columns", row.size());
    const auto side = parseNumber(row[0]);
    if (!side) return side.failure();
    return bridge::Level::parse({*side, row[1], row[2], row[3]});
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        Sketch sketch(recipe.side, random);
        sketch.place(random.below(recipe.side * recipe.side));
        const int wanted = random.between(recipe.islands.least, recipe.islands.most);
        // Many tries fail, so there are 60 for each wanted island: 420 when 7 are wanted.
        for (int tries = 0; sketch.islands() < wanted && tries < 60 * wanted; ++tries) sketch.grow(recipe.doubles);
        // Falling short of the wanted number is fine as long as the recipe's least is reached:
        // with 5 to 7 islands and 7 wanted, a sketch of 5 is kept.
        if (sketch.islands() < recipe.islands.least) return std::nullopt;
        sketch.addExtras(recipe.extras, recipe.doubles);
        Row row = sketch.row();
        row[0] = std::to_string(recipe.side);
        return row;
    };
}

Draft firstLessonOf(int side) {
    return [side](Random& random) -> std::optional<Row> {
        const bool up = random.chance(0.5f);
        const int length = random.between(2, side - 1);
        // The start leaves room for the length. On side 5 an upright line of length 4 can only
        // start in row 0; from column 2 it joins cells 2 and 22.
        const int row = random.below(up ? side - length : side);
        const int column = random.below(up ? side : side - length);
        const int first = row * side + column;
        const int second = up ? first + length * side : first + length;
        Row level = Sketch::rowOf({{first, 1}, {second, 1}}, {{first, second, 1}});
        level[0] = std::to_string(side);
        return level;
    };
}

Draft secondLessonOf(int side) {
    return [side](Random& random) -> std::optional<Row> {
        const int row = random.below(side);
        // Leaves room for the second island two cells to the right: on side 5 the first stands in
        // column 0, 1 or 2.
        const int column = random.below(side - 2);
        const int first = row * side + column;
        const int second = first + 2;
        // Up, down or right of the second, two cells or more away.
        const int way = random.below(3);
        const int length = random.between(2, side - 1);
        const int r = row + (way == 0 ? length : way == 1 ? -length : 0);
        const int c = column + 2 + (way == 2 ? length : 0);
        // The column needs no lower check because it never falls below that of the second island.
        // To the right on side 5 only column 0 with length 2 fits, so many draws end here without
        // a row.
        if (r < 0 || r >= side || c >= side) return std::nullopt;
        const int third = r * side + c;
        // The middle island carries the single and the double bridge, hence 3. From row 1, column
        // 0, with way 0 and length 3, the islands are cells 5, 7 and 22.
        Row level = Sketch::rowOf({{first, 1}, {second, 3}, {third, 2}}, {{first, second, 1}, {second, third, 2}});
        level[0] = std::to_string(side);
        return level;
    };
}

}  // namespace levels::bridging
