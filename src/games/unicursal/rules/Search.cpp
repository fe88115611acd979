/*
 * Looks for strokes that use up all remaining passes, by depth-first search on its own copy of the
 * stroke. `finishStroke` stops at the first way found, while `countStrokes` goes on through the
 * possible starts up to a limit. Both share one budget of steps among the starts they try. The
 * moves repeat the rules of `Puzzle::connect` for portals and switches, and have to stay in step
 * with it for the found cells to be playable.
 */
#include <algorithm>

#include "games/unicursal/rules/Puzzle.h"

namespace unicursal {
namespace {

/// Tries every way on from a stroke, depth first, undoing each step as it backs off.
class Search {
public:
    // Lists the lines by the cell at either end, in rising order, and adds up the passes left, so
    // that the end shows as one number reaching 0.
    Search(const Level& level, const Stroke& stroke, long long mostSteps)
        : m_level(level), m_stroke(stroke), m_mostSteps(mostSteps), m_linesOf(level.cellCount()) {
        for (int line = 0; line < std::ssize(level.lines); ++line) {
            m_linesOf[level.lines[line].a].push_back(line);
            m_linesOf[level.lines[line].b].push_back(line);
        }
        for (const int passes : stroke.passes) m_left += passes;
    }

    /// Looks for one way to the end; the cells touched are in `touches`.
    bool finish() { return walk(1); }

    /// Counts ways to the end, up to `most`.
    int count(int most) {
        m_most = most;
        walk(most);
        return m_found;
    }

    // Using the budget exactly is still within it; the step after that sets this.
    bool ranOut() const { return m_steps > m_mostSteps; }
    long long steps() const { return m_steps; }
    const std::vector<int>& touches() const { return m_touches; }

private:
    bool allows(int line, int from) const {
        const Line& each = m_level.lines[line];
        if (m_stroke.passes[line] <= 0) return false;
        return !each.oneWay || ((from == each.a) != m_stroke.reversed[line]);
    }

    /// True once `wanted` ways have been found or the steps have run out.
    bool walk(int wanted) {
        // Tested before the step is counted, so reaching the end costs none. While more ways are
        // wanted it returns false, and the caller backs off to look for the next.
        if (m_left == 0) return ++m_found >= wanted;
        // Returns true to unwind the whole search at once; `ranOut` then tells this apart from
        // success.
        if (++m_steps > m_mostSteps) return true;
        const int from = m_stroke.current;
        for (const int line : m_linesOf[from]) {
            if (!allows(line, from)) continue;
            const int to = m_level.lines[line].otherEnd(from);
            --m_stroke.passes[line];
            --m_left;
            int turned = -1;
            m_stroke.current = to;
            if (m_level.kindAt(to) == PointKind::Portal) {
                m_stroke.current = m_level.otherPortal(to);
            } else if (m_level.kindAt(to) == PointKind::Switch) {
                // This list holds the lines that touch the switch in the level's order, so it
                // picks the same line as `Puzzle::connect`.
                for (const int other : m_linesOf[to]) {
                    if (m_level.lines[other].reversible && m_stroke.passes[other] > 0) {
                        turned = other;
                        m_stroke.reversed[other] = !m_stroke.reversed[other];
                        break;
                    }
                }
            }
            // Records the cell touched, not the portal's exit, in the form that `connect` takes.
            m_touches.push_back(to);
            const bool done = walk(wanted);
            // Leaves before the step is undone, so that `touches` keeps the full way for the
            // caller.
            if (done && m_found >= wanted) return true;
            m_touches.pop_back();
            if (turned >= 0) m_stroke.reversed[turned] = !m_stroke.reversed[turned];
            // Goes back to the saved cell, as the stroke may have jumped through a portal.
            m_stroke.current = from;
            ++m_stroke.passes[line];
            ++m_left;
            if (done) return true;
        }
        return false;
    }

    const Level& m_level;
    Stroke m_stroke;
    long long m_mostSteps;
    std::vector<std::vector<int>> m_linesOf;
    int m_left = 0;
    int m_found = 0;
    int m_most = 0;
    long long m_steps = 0;
    std::vector<int> m_touches;
};

/// Lines are kept in the order of the level, but a point's lines are searched in that order too, so the first
/// start tried is the answer's.
std::vector<int> startsOf(const Level& level) {
    std::vector<int> starts{level.answer.front()};
    for (const int cell : level.points) {
        if (cell != level.answer.front()) starts.push_back(cell);
    }
    return starts;
}

}  // namespace

// An empty list means the board is already solved, and no value that no way was found in the
// budget. For a stroke not yet started the list begins with the cell to start on.
std::optional<std::vector<int>> finishStroke(const Puzzle& from, int mostSteps) {
    const Level& level = from.level();
    if (from.solved()) return std::vector<int>{};
    if (from.started()) {
        Search search(level, from.stroke(), mostSteps);
        if (search.finish() && !search.ranOut()) return search.touches();
        return std::nullopt;
    }
    long long left = mostSteps;
    for (const int start : startsOf(level)) {
        Stroke stroke = from.stroke();
        stroke.current = stroke.start = start;
        Search search(level, stroke, left);
        if (search.finish() && !search.ranOut()) {
            std::vector<int> touches{start};
            touches.insert(touches.end(), search.touches().begin(), search.touches().end());
            return touches;
        }
        // The next start gets what is left: after 300 of 1000 steps it has 700.
        left -= search.steps();
        if (left <= 0) break;
    }
    return std::nullopt;
}

Count countStrokes(const Level& level, int most, long long mostSteps) {
    Count count;
    const Puzzle fresh(level);
    for (const int start : startsOf(level)) {
        Stroke stroke = fresh.stroke();
        stroke.current = stroke.start = start;
        // Steps and strokes both carry over: with `most` at 2 and one stroke found, the next start
        // looks for one more.
        Search search(level, stroke, mostSteps - count.steps);
        count.strokes += search.count(most - count.strokes);
        count.steps += search.steps();
        // Stopping at `most` leaves the count marked complete; running out of steps does not.
        if (search.ranOut()) count.complete = false;
        if (count.strokes >= most || !count.complete) break;
    }
    return count;
}

}  // namespace unicursal
