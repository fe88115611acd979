#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/raycast/rules/Trace.h"

namespace raycast {

/// A block moved by a hint, and the block that it pushed to its old cell, if any.
struct HintMove {
    int block = 0;
    int cell = 0;
    std::optional<int> pushed;
};

/// A laser board in play: blocks move between cells, and a block dropped on another swaps places with it.
class Puzzle {
public:
    /// The level must outlive the puzzle. Every block starts on its cell of the level.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    int cellOf(int block) const { return m_cells[block]; }
    const std::vector<int>& cells() const { return m_cells; }
    /// The first block on a cell, if any.
    std::optional<int> blockOn(int cell) const;
    bool isHinted(int block) const { return m_hinted[block]; }
    bool isOnAnswer(int block) const;

    /// The rays of the present position.
    Trace trace() const { return raycast::trace(*m_level, m_cells); }
    bool solved() const { return trace().allLit(); }

    /// Whether the finger may take the block: neither fixed nor set by a hint.
    bool canLift(int block) const;
    /// Moves a block onto a cell, where a block that is not fixed trades places with it. False, and nothing moves,
    /// for a hole, a cell off the board or a fixed block there.
    bool drop(int block, int cell);

    /// One block that is not on its answer, as (block, cell): the first answer cell of its kind that it may take. Black
    /// blocks come last, as they only need to be out of the way. A hinted block that a swap pushed off its answer takes
    /// its turn again. None when every block stands right.
    std::optional<std::pair<int, int>> nextHint() const;
    /// Sets the block on the cell and locks it there, pushing what stands there to its old cell. False, and nothing
    /// changes, for a pair out of range, a fixed block, or a cell that holds a block of the same kind or a fixed one.
    bool layHint(int block, int cell);
    /// Lays the next hint.
    std::optional<HintMove> takeHint();
    /// The hints given, as (block, cell) pairs in order.
    const std::vector<std::pair<int, int>>& hints() const { return m_hints; }
    /// Gives again hints of an earlier play of this level. A pair that is out of range or whose cell holds a block of
    /// the same kind, or a fixed one, is skipped.
    void restoreHints(const std::vector<std::pair<int, int>>& hints);

    /// The cell on which the tutorial wants its step's block: the first free answer cell of its kind.
    std::optional<int> tutorialCell(int step) const;
    /// Whether the block stands on a cell where the answer has a block of its kind.
    bool onAnswerCell(int block) const;
    /// The block that a lesson shows next: the first that may move and is not on an answer cell of its kind. The
    /// lesson takes the blocks in any order, each onto any free answer cell of its kind.
    std::optional<int> lessonBlock() const;
    /// Whether a lesson takes the block dropped on the cell.
    bool lessonTakes(int block, int cell) const;

    /// Row and column of each block, "^" between them.
    std::string savePosition() const;
    /// Reads a saved position all or nothing: each block on a real cell of its own, fixed and hinted ones in place, and
    /// not already solved.
    Status restorePosition(std::string_view text);

private:
    bool apply(int block, int cell, std::optional<int>& pushed);

    const Level* m_level;
    std::vector<int> m_cells;
    std::vector<bool> m_hinted;
    std::vector<std::pair<int, int>> m_hints;
};

}  // namespace raycast
