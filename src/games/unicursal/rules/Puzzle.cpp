/*
 * Plays one board: it starts the stroke, draws it on along lines, takes moves back and saves or
 * restores the position. What changes in play sits in one `Stroke`, whose passes and reversed
 * flags run parallel to the level's lines. An unguided move first puts a copy of that stroke on
 * the undo list; a guided move instead advances a step through the answer and can't be taken back.
 * Moves check everything before they change anything, so a refused move leaves the board as it
 * was.
 */
#include "games/unicursal/rules/Puzzle.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "base/NumberList.h"

namespace unicursal {
namespace {

constexpr float kPointSize = 75;
constexpr float kGap = 30;

std::string joinFlags(const std::vector<bool>& flags) {
    std::vector<int> numbers(flags.begin(), flags.end());
    return joinNumbers(numbers);
}

}  // namespace

// Centres the grid in the visible size. With 3 columns on a width of 1080 the points take 3 * 75 +
// 2 * 30 = 285, so the left margin is 397.5 and the column centres fall at 435, 540 and 645.
Vec2 designCentre(const Level& level, int cell, Size visible) {
    const float x0 = (visible.width - level.columns * kPointSize - (level.columns - 1) * kGap) / 2;
    const float y0 = (visible.height - level.rows * kPointSize - (level.rows - 1) * kGap) / 2;
    return {x0 + (kPointSize + kGap) * level.column(cell) + kPointSize / 2,
            y0 + (kPointSize + kGap) * level.row(cell) + kPointSize / 2};
}

// Keeps a pointer to the level, not a copy. Passes count down from what each line asks, and the
// board is solved when all of them are 0.
Puzzle::Puzzle(const Level& level) : m_level(&level) {
    for (const Line& line : level.lines) m_stroke.passes.push_back(line.passes);
    m_stroke.reversed.assign(level.lines.size(), false);
}

bool Puzzle::solved() const {
    return std::ranges::all_of(m_stroke.passes, [](int passes) { return passes == 0; });
}

bool Puzzle::allows(int line, int from) const {
    const Line& each = m_level->lines[line];
    if (m_stroke.passes[line] <= 0 || !each.touches(from)) return false;
    if (!each.oneWay) return true;
    // A reversed flag swaps the end from which the line may be entered: unreversed it lets the
    // stroke go from `a`, reversed from `b`.
    return (from == each.a) != m_stroke.reversed[line];
}

bool Puzzle::stuck() const {
    if (!started() || solved()) return false;
    for (int line = 0; line < std::ssize(m_level->lines); ++line) {
        // After a portal the current cell is the exit, so the lines tried are those of the portal
        // the stroke came out of.
        if (allows(line, m_stroke.current)) return false;
    }
    return true;
}

bool Puzzle::ledElsewhere(int cell) const {
    if (m_guide == Guide::None || !started() || expected() == cell) return false;
    const std::optional<int> line = m_level->lineBetween(m_stroke.current, cell);
    return line && allows(*line, m_stroke.current);
}

// The step is the index of the next cell in the answer; a guided `start` and each guided `connect`
// move it on by one.
std::optional<int> Puzzle::expected() const {
    if (m_guide == Guide::None || m_step >= std::ssize(m_level->answer)) return std::nullopt;
    return m_level->answer[m_step];
}

bool Puzzle::start(int cell) {
    if (started() || m_level->pointAt(cell) < 0) return false;
    if (m_guide != Guide::None && expected() != cell) return false;
    if (m_guide == Guide::None) m_undo.push_back(m_stroke);
    m_stroke.current = cell;
    m_stroke.start = cell;
    if (m_guide != Guide::None) ++m_step;
    return true;
}

std::optional<Connection> Puzzle::connect(int cell) {
    if (!started() || m_level->pointAt(cell) < 0) return std::nullopt;
    const std::optional<int> line = m_level->lineBetween(m_stroke.current, cell);
    if (!line || !allows(*line, m_stroke.current)) return std::nullopt;
    // Compares the cell that is touched, not the one the stroke ends on: at a portal the answer
    // lists the portal gone into.
    if (m_guide != Guide::None && expected() != cell) return std::nullopt;
    // The copy is taken before the pass is used, so one undo also brings back a portal jump and a
    // turned line.
    if (m_guide == Guide::None) m_undo.push_back(m_stroke);
    Connection made;
    made.line = *line;
    // The pass goes before the switch acts. A reversible line has a single pass, so the one just
    // travelled is spent and the switch can't turn it.
    --m_stroke.passes[*line];
    const PointKind kind = m_level->kindAt(cell);
    m_stroke.current = cell;
    if (kind == PointKind::Portal) {
        m_stroke.current = m_level->otherPortal(cell);
        made.portalExit = m_stroke.current;
    } else if (kind == PointKind::Switch) {
        for (int other = 0; other < std::ssize(m_level->lines); ++other) {
            const Line& each = m_level->lines[other];
            if (each.reversible && each.touches(cell) && m_stroke.passes[other] > 0) {
                m_stroke.reversed[other] = !m_stroke.reversed[other];
                made.turnedLine = other;
                // One arrival turns one line, the first in the level's order that still has a
                // pass. The search follows the same order, so both must change together.
                break;
            }
        }
    }
    if (m_guide != Guide::None) ++m_step;
    return made;
}

bool Puzzle::undo() {
    if (m_guide != Guide::None || m_undo.empty()) return false;
    m_stroke = m_undo.back();
    m_undo.pop_back();
    return true;
}

void Puzzle::startHint() {
    *this = Puzzle(*m_level);
    // Set after the board has been replaced, because the new puzzle is unguided, at step 0 and
    // with an empty undo list.
    m_guide = Guide::Hint;
}

// Takes the angle from the horizontal and puts it in the right quarter. For a line up and to the
// right, dx = dy = 1 gives r = 45 and a turn of 180 - 45 = 135. A reversal adds 180 without
// wrapping, so the result can pass 360. The two ends must differ, which the parse ensures, or the
// division would be by zero.
double Puzzle::arrowTurn(int line) const {
    const Line& each = m_level->lines[line];
    const double dx = m_level->column(each.b) - m_level->column(each.a);
    const double dy = m_level->row(each.b) - m_level->row(each.a);
    const double r = std::acos(std::abs(dx) / std::hypot(dx, dy)) * 180 / 3.141592654;
    double turn = dx <= 0 && dy >= 0 ? r : dx <= 0 ? -r : dy <= 0 ? r + 180 : 180 - r;
    if (m_stroke.reversed[line]) turn += 180;
    return turn;
}

// Before the start the head is -1 with a zero position, and no current or start flag is set, as no
// point has cell -1.
std::string Puzzle::savePosition(Size visible) const {
    const Vec2 end = started() ? designCentre(*m_level, m_stroke.current, visible) : Vec2(0, 0);
    std::vector<bool> current;
    std::vector<bool> start;
    for (const int cell : m_level->points) {
        current.push_back(cell == m_stroke.current);
        start.push_back(cell == m_stroke.start);
    }
    std::vector<std::string> turns;
    for (int line = 0; line < std::ssize(m_level->lines); ++line) turns.push_back(fmt::format("{:f}", arrowTurn(line)));
    return fmt::format("{}^{:f}^{:f}|{}|{}|{}|{}|{}", m_stroke.current, end.x, end.y, joinFlags(current),
                       joinFlags(start), joinNumbers(m_stroke.passes), joinFlags(m_stroke.reversed),
                       fmt::join(turns, "^"));
}

// Builds the new stroke apart from the live one, so a failure at any check leaves the puzzle as it
// was. The end's coordinates and the arrow turns are checked for their number but not kept: both
// follow from the current cell and the reversed flags.
Status Puzzle::restorePosition(std::string_view text) {
    const std::vector<std::string_view> groups = splitFields(text, '|');
    if (groups.size() != 6) return fail("{} groups", groups.size());
    const auto head = parseReals(groups[0]);
    if (!head || head->size() != 3) return fail("the stroke's end is not three numbers");
    const float where = (*head)[0];
    const int current = static_cast<int>(where);
    // The cell is read as a real number along with the coordinates, so a fraction such as 3.5 has
    // to be refused here.
    if (current != where || (current != -1 && m_level->pointAt(current) < 0)) return fail("the stroke is on no point");

    const std::size_t pointCount = m_level->points.size();
    const std::size_t lineCount = m_level->lines.size();
    const auto readFlags = [](std::string_view group, std::size_t count) -> Result<std::vector<bool>> {
        const auto numbers = parseNumbers(group);
        if (!numbers || numbers->size() != count) return fail("a group of flags has the wrong length");
        std::vector<bool> flags;
        for (const int number : *numbers) {
            if (number != 0 && number != 1) return fail("a flag is {}", number);
            flags.push_back(number == 1);
        }
        return flags;
    };
    const auto currentFlags = readFlags(groups[1], pointCount);
    if (!currentFlags) return currentFlags.failure();
    const auto startFlags = readFlags(groups[2], pointCount);
    if (!startFlags) return startFlags.failure();
    const auto passes = parseNumbers(groups[3]);
    if (!passes || passes->size() != lineCount) return fail("the passes do not match the lines");
    const auto reversed = readFlags(groups[4], lineCount);
    if (!reversed) return reversed.failure();
    const auto turns = parseReals(groups[5]);
    if (!turns || turns->size() != lineCount) return fail("the arrows do not match the lines");

    Stroke stroke{.current = current, .passes = *passes, .reversed = *reversed};
    for (std::size_t point = 0; point < pointCount; ++point) {
        const int cell = m_level->points[point];
        // With the stroke at -1 this refuses any current flag that is set, since cells count from
        // 0.
        if ((*currentFlags)[point] != (cell == current)) return fail("the current point is not where the stroke is");
        if ((*startFlags)[point]) {
            if (stroke.start >= 0) return fail("two points are marked as the start");
            stroke.start = cell;
        }
    }
    if ((stroke.start >= 0) != (current >= 0)) return fail("the start does not agree with the stroke");
    for (std::size_t line = 0; line < lineCount; ++line) {
        const Line& each = m_level->lines[line];
        if (stroke.passes[line] < 0 || stroke.passes[line] > each.passes)
            return fail("line {} has {} passes", line, stroke.passes[line]);
        if (stroke.reversed[line] && !each.reversible) return fail("line {} cannot be reversed", line);
        if (current < 0 && (stroke.passes[line] != each.passes || stroke.reversed[line])) {
            return fail("line {} is drawn before the stroke has started", line);
        }
    }
    *this = Puzzle(*m_level);
    // Moved in last, as the fresh puzzle assigned above has cleared the undo list, the guide and
    // the step along with the old stroke.
    m_stroke = std::move(stroke);
    return {};
}

}  // namespace unicursal
