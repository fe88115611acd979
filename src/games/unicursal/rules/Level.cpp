/*
 * Turns the texts of a level row into a checked board and answers lookups on it by cell. The parse
 * has a fixed order because later stages lean on earlier ones: the size gives the grid, the grid
 * bounds the points, and the points carry the kinds, the ends of the lines and the answer. The
 * first broken rule ends it with a reason and no level. Kinds run parallel to points, so one index
 * serves both lists.
 */
#include "games/unicursal/rules/Level.h"

#include <algorithm>
#include <cstdlib>

#include "base/NumberList.h"

namespace unicursal {
namespace {

// Puts the name of the text before the parser's reason, so that a failure tells which part of the
// row is bad.
Result<Numbers> readList(std::string_view text, const char* what) {
    auto numbers = parseNumbers(text);
    if (!numbers) return fail("{}: {}", what, numbers.error());
    return numbers;
}

// Compares rows and columns rather than cell numbers, and lets diagonals pass. On a grid 3 wide,
// cells 0 and 4 are neighbours, but 2 and 3 are not: they lie two columns apart.
bool neighbours(const Level& level, int a, int b) {
    const int rows = std::abs(level.row(a) - level.row(b));
    const int columns = std::abs(level.column(a) - level.column(b));
    return a != b && rows <= 1 && columns <= 1;
}

}  // namespace

Line lineOfKind(int a, int b, int kind) {
    Line line{.a = a, .b = b, .kind = kind};
    switch (kind) {
        case 1: line.passes = 2; break;
        case 2: line.oneWay = true; break;
        case 3: line.oneWay = line.reversible = true; break;
        case 4:
            line.passes = 2;
            line.oneWay = true;
            break;
        // An unknown kind such as 7 is stored as 0, with one pass and no direction, so the parse
        // can take any number here.
        default: line.kind = 0; break;
    }
    return line;
}

int Level::pointAt(int cell) const {
    const auto found = std::ranges::find(points, cell);
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

PointKind Level::kindAt(int cell) const {
    const int point = pointAt(cell);
    return point < 0 ? PointKind::Plain : kinds[point];
}

std::optional<int> Level::lineBetween(int from, int to) const {
    for (int line = 0; line < std::ssize(lines); ++line) {
        // The touch test has to come first, because `otherEnd` gives `a` for a cell that is not on
        // the line at all.
        if (lines[line].touches(from) && lines[line].otherEnd(from) == to) return line;
    }
    return std::nullopt;
}

// Relies on the parse letting through either no portals or exactly two. Without a partner the cell
// itself comes back.
int Level::otherPortal(int cell) const {
    for (int point = 0; point < std::ssize(points); ++point) {
        if (kinds[point] == PointKind::Portal && points[point] != cell) return points[point];
    }
    return cell;
}

Result<Level> Level::parse(const LevelRow& row) {
    Level level;
    const auto size = readList(row.size, "size");
    if (!size) return size.failure();
    if (size->size() != 2) return fail("the size has {} numbers", size->size());
    level.columns = (*size)[0];
    level.rows = (*size)[1];
    for (const int side : *size) {
        // Checked before any cell is placed, since `row` and `column` divide by the number of
        // columns.
        if (side < kSmallestSide || side > kLargestSide) return fail("the size {} is out of range", side);
    }

    const auto points = readList(row.points, "points");
    if (!points) return points.failure();
    if (points->empty()) return fail("there are no points");
    level.points = *points;
    for (const int cell : level.points) {
        if (cell < 0 || cell >= level.cellCount()) return fail("the point {} is off the grid", cell);
        // `pointAt` finds the first match, so a second point in the same cell could not be reached
        // by its cell.
        if (std::ranges::count(level.points, cell) > 1) return fail("two points share cell {}", cell);
    }
    const auto kinds = readList(row.pointKinds, "point kinds");
    if (!kinds) return kinds.failure();
    if (kinds->size() != level.points.size()) {
        return fail("{} point kinds for {} points", kinds->size(), level.points.size());
    }
    for (const int kind : *kinds) {
        if (kind < 0 || kind > 2) return fail("the point kind {} is unknown", kind);
        level.kinds.push_back(static_cast<PointKind>(kind));
    }
    const auto portals = std::ranges::count(level.kinds, PointKind::Portal);
    if (portals != 0 && portals != 2) return fail("{} portals, where a portal needs one partner", portals);

    const auto lineKinds = readList(row.lineKinds, "line kinds");
    if (!lineKinds) return lineKinds.failure();
    const auto pairs = parseNumberGroups(row.lines);
    if (!pairs) return fail("lines: {}", pairs.error());
    if (pairs->empty()) return fail("there are no lines");
    if (lineKinds->size() != pairs->size()) return fail("{} line kinds for {} lines", lineKinds->size(), pairs->size());
    for (std::size_t line = 0; line < pairs->size(); ++line) {
        const Numbers& ends = (*pairs)[line];
        if (ends.size() != 2) return fail("line {} has {} ends", line, ends.size());
        if (level.pointAt(ends[0]) < 0 || level.pointAt(ends[1]) < 0) return fail("line {} ends at no point", line);
        if (!neighbours(level, ends[0], ends[1])) return fail("line {} joins points that are not neighbours", line);
        // Finds a repeat in either direction: 4 to 3 after 3 to 4 is refused. Moves look a line up
        // by its two cells, which must therefore name one line.
        if (level.lineBetween(ends[0], ends[1])) return fail("line {} is drawn twice", line);
        level.lines.push_back(lineOfKind(ends[0], ends[1], (*lineKinds)[line]));
    }
    for (const int cell : level.points) {
        if (std::ranges::none_of(level.lines, [cell](const Line& line) { return line.touches(cell); })) {
            return fail("the point in cell {} has no line", cell);
        }
    }

    const auto answer = readList(row.answer, "answer");
    if (!answer) return answer.failure();
    level.answer = *answer;
    // The search for a stroke takes the first cell of the answer as its first start, so the list
    // must not be empty.
    if (level.answer.empty()) return fail("there is no answer");
    for (const int cell : level.answer) {
        if (level.pointAt(cell) < 0) return fail("the answer passes cell {}, which has no point", cell);
    }
    return level;
}

}  // namespace unicursal
