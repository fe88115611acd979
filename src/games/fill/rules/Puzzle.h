#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/fill/rules/Level.h"

namespace fill {

/// What a touch did, for the sound and the view.
enum class Step { Nothing, Extended, Jumped, CutBack };

/// A segment of the stroke as it shows: from the middle of one cell to the middle of a neighbour. A jump shows as
/// two, onto its first cell and out of its partner.
struct Segment {
    int from = 0;
    int to = 0;
};

/// A Fill grid in play. The stroke starts on the level's first cell and grows by touches on the cells next to its
/// head; a touch on a plain cell of the stroke cuts it back there. A bridge is passed twice, once each way, and a
/// jump cell sends the stroke out of its partner onto the cell beyond.
///
/// A touch runs four rules in this order, each on the head that the one before left: the cut-back, the plain step,
/// the bridge steps and the jump.
class Puzzle {
public:
    /// The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    /// Normal cells, bridges (once a pass) and the cells beyond jumps, from the start to the head.
    const std::vector<int>& stroke() const { return m_stroke; }
    int head() const { return m_stroke.back(); }
    bool isVisited(int cell) const { return m_visited[cell]; }
    /// Whether the stroke has passed a bridge's side.
    bool isSideUsed(int cell, Direction way) const { return m_sides[cell][index(way)]; }
    bool solved() const;

    /// The response to a finger on a cell.
    Step touch(int cell);
    /// What shows of the stroke, in order.
    std::vector<Segment> segments() const;

    /// Touches each cell after the first, which must be the start, and fails unless each one adds exactly itself to
    /// the stroke; a jump is the cell stepped on, its partner and the cell beyond, as the level's solution has it.
    Status follow(const std::vector<int>& cells);
    /// Back to the start alone.
    void reset();
    /// The whole solution from the start: the one hint.
    void showAnswer();

    /// The stroke as `follow` takes it, "^" between the cells.
    std::string savePosition() const;
    /// Reads a saved stroke all or nothing: a legal stroke from the start that does not fill the grid.
    Status restorePosition(std::string_view text);

private:
    static int index(Direction way) { return static_cast<int>(way); }
    int nb(int cell, Direction way) const { return m_level->neighbour(cell, way); }
    bool plain(int cell) const { return m_level->cells[cell] == CellKind::Normal; }
    bool sideFree(int cell, Direction way) const { return !m_sides[cell][index(way)]; }
    void setSide(int cell, Direction way, bool used) { m_sides[cell][index(way)] = used; }

    bool cutBack(int cell);
    bool stepNormal(int cell);
    Step stepBridge(int cell);
    bool jump(int cell);
    /// Takes back the step from the last but one stroke cell to the last, then removes the last.
    void retract(bool everyUndo);
    void undoNormal(int from, int to);
    bool undoJump(int from, int to);
    void undoBridge(int from, int to);
    void refreshBridges();
    void push(int cell);
    void pop();
    void cutBackTo(int position, bool everyUndo);

    const Level* m_level;
    std::vector<int> m_stroke;
    /// For each cell of the stroke, the jump cell by which it was reached; -1 for a plain step.
    std::vector<int> m_via;
    std::vector<bool> m_visited;
    std::vector<std::array<bool, 4>> m_sides;
    std::vector<std::array<bool, 4>> m_jumped;
};

/// The tutorial's gate: the solution's cells still ahead, taken from the front as the stroke moves on.
class LessonPath {
public:
    explicit LessonPath(const std::vector<int>& solution) : m_cells(solution) {}

    /// Drops the cells before the head; then a touch is allowed only on the next cell, while one is left.
    bool allows(int head, int cell);
    /// The path still to show, from the head, or empty once it is lost.
    std::vector<int> ahead(int head);

private:
    void dropBefore(int head);

    std::vector<int> m_cells;
};

}  // namespace fill
