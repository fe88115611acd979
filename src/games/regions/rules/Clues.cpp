/*
 * Decides whether a region of cells satisfies a clue that is given by its id. A fixed table turns
 * the id into a family, a number of quarter turns, a place for the clue cell and flags.
 * regionHolds() then builds a Patch, which undoes turn and mirroring and moves the region to (0,
 * 0), so each family needs a test for one orientation only. Those tests compare full rows, columns
 * and runs with the exact cell count, which leaves no room for a stray cell. clueHolds() does the
 * same for a coloured board by collecting the clue cell's colour first.
 */
#include "games/regions/rules/Clues.h"

#include <algorithm>
#include <vector>

namespace regions {
namespace {

using enum Family;
using enum Place;

// One table entry; the id is the key that clueKindOf() searches for.
struct IdKind {
    int id;
    ClueKind kind;
};

/// One row for each turn of a shape: ids id, id + 1, id + 2 and id + 3 take 0 to 3 quarter turns.
void addTurns(std::vector<IdKind>& kinds, int id, Family family, Place place, std::string_view picture) {
    for (int turns = 0; turns < 4; ++turns)
        kinds.push_back({id + turns, {family, turns, place, false, false, picture}});
}

// Ids must be unique, since a lookup returns the first match. Families that look the same after a
// half turn get two entries instead of four.
std::vector<IdKind> makeKinds() {
    std::vector<IdKind> kinds;
    // For these the id is itself the number of cells wanted, and regionHolds() compares with it
    // directly.
    for (int id = 1; id <= 9; ++id) kinds.push_back({id, {Count}});
    kinds.push_back({10, {Rectangle, 0, Anywhere, false, false, "shikaku10.png"}});
    // The unturned line is upright, so 21 is a column and 22, one quarter turn on, a row.
    kinds.push_back({21, {Line, 0, Anywhere, false, false, "shikaku21.png"}});
    kinds.push_back({22, {Line, 1, Anywhere, false, false, "shikaku21.png"}});
    addTurns(kinds, 31, Corner, Joint, "shikaku31.png");
    addTurns(kinds, 35, Corner, Anywhere, "shikaku31.png");
    addTurns(kinds, 39, Corner, RightTip, "shikaku31.png");
    addTurns(kinds, 43, Corner, UpTip, "shikaku31.png");
    // A cross stays a cross under any turn, so turns matter only when the clue must sit on one
    // tip, as in 53 to 56.
    kinds.push_back({51, {Cross, 0, Anywhere, false, false, "shikaku51.png"}});
    kinds.push_back({52, {Cross, 0, Joint, false, false, "shikaku51.png"}});
    addTurns(kinds, 53, Cross, UpTip, "shikaku51.png");
    addTurns(kinds, 61, U, Anywhere, "shikaku61.png");
    addTurns(kinds, 65, U, RightTip, "shikaku61.png");
    addTurns(kinds, 69, U, LeftTip, "shikaku61.png");
    addTurns(kinds, 81, T, Anywhere, "shikaku81.png");
    const std::pair<int, std::string_view> zs[] = {
        {91, "shikaku91.png"}, {92, "shikaku92.png"}, {95, "shikaku95.png"}, {96, "shikaku96.png"}};
    // Each id also fills the one two above it with a quarter turn: 91 gives 91 and 93, 92 gives 92
    // and 94, and so on up to 98. Even ids are mirrored.
    for (const auto& [id, picture] : zs) {
        const bool mirrored = id % 2 == 0;
        const bool longBar = id >= 95;
        kinds.push_back({id, {Z, 0, Anywhere, mirrored, longBar, picture}});
        kinds.push_back({id + 2, {Z, 1, Anywhere, mirrored, longBar, picture}});
    }
    kinds.push_back({100, {H, 0, Anywhere, false, false, "shikaku100.png"}});
    kinds.push_back({101, {H, 1, Anywhere, false, false, "shikaku100.png"}});
    return kinds;
}

// Built at the first call and kept for the life of the program.
const std::vector<IdKind>& allKinds() {
    static const std::vector<IdKind> kinds = makeKinds();
    return kinds;
}

/// A region as a small picture of its own: turned back to its unturned shape and moved to start at (0, 0).
class Patch {
public:
    // The region must not be empty, since the bounds start from its first point; regionHolds()
    // makes sure by asking for the clue cell in it. Cells should not repeat, as the count takes
    // every entry while the picture marks a cell once.
    Patch(const Grid& grid, std::span<const int> region, int clueCell, int turns, bool mirrored) {
        std::vector<Step> points;
        points.reserve(region.size() + 1);
        for (const int cell : region) points.push_back(turnedBack(grid, cell, turns));
        m_clue = turnedBack(grid, clueCell, turns);
        int minX = points.front().column, minY = points.front().row, maxX = minX, maxY = minY;
        for (const Step& point : points) {
            minX = std::min(minX, point.column);
            maxX = std::max(maxX, point.column);
            minY = std::min(minY, point.row);
            maxY = std::max(maxY, point.row);
        }
        m_width = maxX - minX + 1;
        m_height = maxY - minY + 1;
        m_cells.assign(m_width * m_height, false);
        for (const Step& point : points) m_cells[(point.row - minY) * m_width + point.column - minX] = true;
        // Turning can make coordinates negative, so cells and clue are both shifted by the same
        // minimum.
        m_clue = {m_clue.column - minX, m_clue.row - minY};
        m_count = static_cast<int>(points.size());
        // Mirroring comes after the turn and flips each row left to right. The clue column has to
        // follow: in a width of 4, column 1 becomes 2.
        if (mirrored) {
            for (int y = 0; y < m_height; ++y) {
                std::reverse(m_cells.begin() + y * m_width, m_cells.begin() + (y + 1) * m_width);
            }
            m_clue.column = m_width - 1 - m_clue.column;
        }
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int count() const { return m_count; }
    Step clue() const { return m_clue; }
    // Cells outside the picture read as not taken, so callers may step over the edge without a
    // check.
    bool has(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height && m_cells[y * m_width + x]; }

    /// How many cells of column x are taken, and whether they form one unbroken run; the run's ends go to low, high.
    bool columnRun(int x, int& low, int& high) const {
        // An empty column leaves both ends at -1 and returns false. Cells at rows 0 and 2 also
        // fail, as two cells don't fill a span of three.
        low = -1;
        high = -1;
        int count = 0;
        for (int y = 0; y < m_height; ++y) {
            if (!has(x, y)) continue;
            if (low < 0) low = y;
            high = y;
            ++count;
        }
        return count > 0 && count == high - low + 1;
    }
    bool rowFull(int y) const {
        for (int x = 0; x < m_width; ++x) {
            if (!has(x, y)) return false;
        }
        return true;
    }
    bool columnFull(int x) const {
        for (int y = 0; y < m_height; ++y) {
            if (!has(x, y)) return false;
        }
        return true;
    }
    /// The only taken cell of row y, or -1 when there are none or several.
    int onlyInRow(int y) const {
        int found = -1;
        for (int x = 0; x < m_width; ++x) {
            if (!has(x, y)) continue;
            if (found >= 0) return -1;
            found = x;
        }
        return found;
    }

    // Floods from the first taken cell over the side neighbours and compares the cells reached
    // with the total. Neighbours are pushed unchecked and sorted out when popped, so one cell may
    // be on the stack several times.
    bool connected() const {
        std::vector<bool> seen(m_cells.size(), false);
        std::vector<Step> stack;
        for (int i = 0; i < static_cast<int>(m_cells.size()) && stack.empty(); ++i) {
            if (m_cells[i]) stack.push_back({i % m_width, i / m_width});
        }
        int reached = 0;
        while (!stack.empty()) {
            const Step at = stack.back();
            stack.pop_back();
            if (!has(at.column, at.row) || seen[at.row * m_width + at.column]) continue;
            seen[at.row * m_width + at.column] = true;
            ++reached;
            for (const Direction direction : kDirections) {
                const Step step = stepOf(direction);
                stack.push_back({at.column + step.column, at.row + step.row});
            }
        }
        return reached == m_count;
    }

private:
    /// Counter-clockwise quarter turns undo clockwise ones; y points up.
    static Step turnedBack(const Grid& grid, int cell, int turns) {
        Step point{grid.columnOf(cell), grid.rowOf(cell)};
        // One quarter turn takes (1, 0) to (0, 1). A row of three at (3, 2), (4, 2), (5, 2)
        // becomes (-2, 3), (-2, 4), (-2, 5), an upright line.
        for (int i = 0; i < turns; ++i) point = {-point.row, point.column};
        return point;
    }

    int m_width = 0;
    int m_height = 0;
    int m_count = 0;
    Step m_clue;
    std::vector<bool> m_cells;
};

bool at(Step point, int x, int y) {
    return point.column == x && point.row == y;
}

// In a picture one cell wide, a count equal to the height means there is no gap. A single cell is
// no line.
bool lineHolds(const Patch& p) {
    return p.width() == 1 && p.height() >= 2 && p.count() == p.height();
}

// The unturned corner has its joint at the bottom left. A full bottom row and a full left column
// share one cell, so w + h - 1 cells allow nothing else: 4 in a 3 by 2 picture.
bool cornerHolds(const Patch& p, Place place) {
    const int w = p.width(), h = p.height();
    if (w < 2 || h < 2 || p.count() != w + h - 1 || !p.rowFull(0) || !p.columnFull(0)) return false;
    switch (place) {
        case Joint: return at(p.clue(), 0, 0);
        case RightTip: return at(p.clue(), w - 1, 0);
        case UpTip: return at(p.clue(), 0, h - 1);
        default: return true;
    }
}

bool crossHolds(const Patch& p, Place place) {
    const int w = p.width(), h = p.height();
    if (w < 3 || h < 3 || p.count() != w + h - 1) return false;
    // The upright is found from the bottom row and the bar from the left column. A bottom row with
    // several cells gives -1 and fails below.
    const int cx = p.onlyInRow(0);
    int cy = -1;
    for (int y = 0; y < h && cy < 0; ++y) {
        if (p.has(0, y)) cy = y;
    }
    // Both lines must lie strictly inside, so that there is an arm on all four sides. Arms may
    // differ in length.
    if (cx <= 0 || cx >= w - 1 || cy <= 0 || cy >= h - 1) return false;
    if (!p.columnFull(cx) || !p.rowFull(cy)) return false;
    switch (place) {
        case Joint: return at(p.clue(), cx, cy);
        case UpTip: return at(p.clue(), cx, h - 1);
        default: return true;
    }
}

// The unturned shape opens upwards, and its two sides may differ in height.
bool uHolds(const Patch& p, Place place) {
    const int w = p.width(), h = p.height();
    if (w < 3 || h < 2 || !p.rowFull(0)) return false;
    int low = 0, left = 0, right = 0;
    // Row 0 is full, so each side run starts there and its top index equals the cells above the
    // base. With width 3, left 1 and right 2 the count must be 3 + 1 + 2 = 6.
    if (!p.columnRun(0, low, left) || !p.columnRun(w - 1, low, right)) return false;
    if (left < 1 || right < 1 || p.count() != w + left + right) return false;
    switch (place) {
        case RightTip: return at(p.clue(), w - 1, right);
        case LeftTip: return at(p.clue(), 0, left);
        default: return true;
    }
}

// The unturned shape has its bar at the bottom and its stem pointing up. The stem is found from
// the top row, which must hold one cell, and can't stand at either end of the bar.
bool tHolds(const Patch& p) {
    const int w = p.width(), h = p.height();
    if (w < 3 || h < 2 || !p.rowFull(0) || p.count() != w + h - 1) return false;
    const int stem = p.onlyInRow(h - 1);
    return stem > 0 && stem < w - 1 && p.columnFull(stem);
}

bool zHolds(const Patch& p, bool longBar) {
    const int w = p.width(), h = p.height();
    if (h < 2 || w < 3 || (longBar ? h < 3 : h != 2)) return false;
    // Measures the top bar from the left edge; `bar` ends as its last column, where the upright
    // goes down to the bottom bar.
    int bar = -1;
    while (p.has(bar + 1, h - 1)) ++bar;
    // The top bar needs at least two cells and the bottom bar has to reach past the upright on the
    // right.
    if (bar < 1 || bar > w - 2 || !p.columnFull(bar)) return false;
    for (int x = bar; x < w; ++x) {
        if (!p.has(x, 0)) return false;
    }
    // Top bar, bottom bar, then the upright's cells between them. Width 3, height 2 and bar 1 give
    // 2 + 2 + 0 = 4.
    return p.count() == (bar + 1) + (w - bar) + (h - 2);
}

bool hHolds(const Patch& p) {
    const int w = p.width(), h = p.height();
    // The smallest case is two posts of three cells and one cell between them, which makes 7.
    if (w < 3 || h < 3 || p.count() < 7) return false;
    int leftLow = 0, leftHigh = 0, rightLow = 0, rightHigh = 0;
    if (!p.columnRun(0, leftLow, leftHigh) || !p.columnRun(w - 1, rightLow, rightHigh)) return false;
    int crossbar = -1;
    for (int x = 1; x < w - 1; ++x) {
        int low = 0, high = 0;
        // Every column between the posts must hold exactly one cell, all in the same row.
        if (!p.columnRun(x, low, high) || low != high || (crossbar >= 0 && low != crossbar)) return false;
        crossbar = low;
    }
    // The crossbar must meet both posts strictly between their ends. The posts may differ in
    // height and position.
    if (crossbar <= leftLow || crossbar >= leftHigh || crossbar <= rightLow || crossbar >= rightHigh) return false;
    return p.count() == (leftHigh - leftLow + 1) + (rightHigh - rightLow + 1) + (w - 2);
}

}  // namespace

// Searches the table in order and returns a copy; an unknown id gives nothing, which regionHolds()
// treats as a clue that doesn't hold.
std::optional<ClueKind> clueKindOf(int id) {
    for (const IdKind& entry : allKinds()) {
        if (entry.id == id) return entry.kind;
    }
    return std::nullopt;
}

// Column and row of the clue cell in an unturned shape of three by three, matching the places
// tested above: a cross has its joint at (1, 1) and its upper tip at (1, 2). The kind's turns are
// not applied.
std::optional<Step> placeMarkOf(const ClueKind& kind) {
    switch (kind.place) {
        case Joint: return kind.family == Cross ? Step{1, 1} : Step{0, 0};
        case RightTip: return kind.family == U ? Step{2, 2} : Step{2, 0};
        case LeftTip: return Step{0, 2};
        case UpTip: return kind.family == Cross ? Step{1, 2} : Step{0, 2};
        case Anywhere: return std::nullopt;
    }
    return std::nullopt;
}

bool regionHolds(const Grid& grid, std::span<const int> region, int clueCell, int id) {
    const auto kind = clueKindOf(id);
    // A region without the clue cell never holds, and this also keeps an empty region away from
    // Patch.
    if (!kind || std::find(region.begin(), region.end(), clueCell) == region.end()) return false;
    const Patch patch(grid, region, clueCell, kind->turns, kind->mirrored);
    switch (kind->family) {
        // Only a count has to test for connection; the other families can't pass their tests with
        // a gap.
        case Count: return patch.count() == id && patch.connected();
        case Rectangle:
            // Both sides must be at least 2, so a straight line is no rectangle, while a square is
            // one.
            return patch.width() >= 2 && patch.height() >= 2 && patch.count() == patch.width() * patch.height();
        case Line: return lineHolds(patch);
        case Corner: return cornerHolds(patch, kind->place);
        case Cross: return crossHolds(patch, kind->place);
        case U: return uHolds(patch, kind->place);
        case T: return tHolds(patch);
        case Z: return zHolds(patch, kind->longBar);
        case H: return hHolds(patch);
    }
    return false;
}

bool clueHolds(const Grid& grid, std::span<const int> colours, int clueCell, int id) {
    const int colour = colours[clueCell];
    std::vector<int> region;
    // Takes the colour from the whole board, not just around the clue. A separate patch of the
    // same colour therefore joins the region and makes the clue fail.
    for (int cell = 0; cell < static_cast<int>(colours.size()); ++cell) {
        if (colours[cell] == colour) region.push_back(cell);
    }
    return regionHolds(grid, region, clueCell, id);
}

}  // namespace regions
