#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/sudoku/rules/Level.h"

namespace sudoku {

enum class NumberState { Empty = 0, Valid = 1, Conflicting = 2 };

/// A sudoku in play: the numbers written, the selected cell, and the blocks that hints have filled.
/// A hint-filled cell is locked: keys and taps leave it as it is, and it always shows as valid.
class Puzzle {
public:
    /// The level must outlive the puzzle. The board starts with the givens and nothing selected.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    int number(int cell) const { return m_numbers[cell]; }
    const Grid& numbers() const { return m_numbers; }
    bool isHinted(int cell) const { return m_hinted[cell]; }
    bool isLocked(int cell) const { return m_level->isFixed(cell) || m_hinted[cell]; }
    /// 0 with no number, 2 when another number in its row, column or block is the same, else 1.
    NumberState state(int cell) const;
    /// The selected cell, or -1.
    int selected() const { return m_selected; }

    /// Every open cell holds a number that conflicts with nothing. The stored solution is not compared.
    bool solved() const;

    /// Selects the cell; a tap on the selected cell first clears its number unless the cell is locked.
    void tap(int cell);
    /// Selects the cell, changing no number.
    void select(int cell);
    /// Writes the digit into the selected cell, or clears it when it holds that digit already. False when no cell is
    /// selected; a locked cell stays as it is.
    bool press(int digit);
    /// The first cell in cell order that is empty or conflicting and not fixed, or -1. Play starts there.
    int firstToFill() const;

    /// Takes an order for the hints: a permutation of the nine blocks. Anything else is ignored.
    void drawHintOrder(std::vector<int> order);
    /// The block the next hint fills: the first in the hint order, from the cursor on and then round from the start,
    /// whose open cells do not all hold their solution. None when every block is complete or the board is solved.
    std::optional<int> nextHint() const;
    /// Fills the next hint's block with its solution and locks it, then selects the first cell to fill unless the
    /// board is solved. Answers the cells it filled, which the frame keeps for a replay; empty when refused.
    std::vector<int> layHint();
    /// Fills one block with its solution and locks its open cells, as a hint does, whether or not it is complete.
    /// Answers the cells it filled; empty for a block off the board.
    std::vector<int> layBlock(int block);
    /// The blocks that hints have filled, in the order they were laid.
    const std::vector<int>& hintedBlocks() const { return m_hintedBlocks; }
    /// Fills and locks the cells a hint filled before the level was started again. Cells off the board or fixed are
    /// passed over.
    void replayHints(std::span<const int> cells);

    /// The tutorial's target at this step, 0 to 3: open cell step / 2, tapped on even steps and its digit pressed on
    /// odd ones. None past the last step or on a level with too few open cells.
    std::optional<int> tutorialCell(int step) const;

    /// "level^each number^selected", for the resume file.
    std::string savePosition(int levelId) const;
    /// Reads a saved position all or nothing: this level's id, a number from 0 to 9 for each cell, every given and
    /// hinted number in place, a board not yet solved, and the selected cell last (one off the board selects none).
    Status restorePosition(std::string_view text, int levelId);

private:
    const Level* m_level;
    Grid m_numbers;
    std::vector<bool> m_hinted;
    int m_selected = -1;
    std::vector<int> m_hintOrder;
    int m_hintCursor = 0;
    std::vector<int> m_hintedBlocks;
};

}  // namespace sudoku
