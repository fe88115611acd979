#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// Straight blocks that slide along their own line on a square board; the key block leaves through the exit on the
// right of its row. Rows count from the bottom.

namespace sliding {

struct Block {
    int row = 0;  ///< Of its first cell: the lowest of a vertical block, the leftmost of a horizontal one.
    int column = 0;
    bool horizontal = false;
    int length = 2;
    bool key = false;

    int cell(int side) const { return row * side + column; }
    /// True when the block covers the cell.
    bool covers(int cellRow, int cellColumn) const;
};

/// The columns of a level row after its id.
struct EscapeRow {
    int side = 0;
    std::string_view firstCells;
    std::string_view horizontal;
    std::string_view lengths;
    std::string_view key;
};

inline constexpr int kMostBlocks = 26;  ///< The key and one block for each other letter of the solver's board.

struct EscapeLevel {
    int side = 0;
    std::vector<Block> blocks;
    int key = 0;  ///< Index of the key block.

    /// Fails with the reason when the row does not describe a playable board.
    static Result<EscapeLevel> parse(const EscapeRow& row);

    /// The key's row: the middle one, or the lower of the two middle ones counted from the top.
    static int exitRowOf(int side) { return side - 1 - (side % 2 == 1 ? side / 2 : side / 2 - 1); }
    int exitRow() const { return exitRowOf(side); }
};

/// How far a block may slide from where it rests: towards the left or bottom, and towards the right or top.
struct FreeRun {
    int back = 0;
    int forward = 0;
};

/// One step of a hint: a block and the cells it is to slide, positive to the right or up.
struct HintStep {
    int block = 0;
    int cells = 0;
};

/// A slide on the solver's board: a letter and cells, positive to the right or down the text.
struct Slide {
    char letter = '?';
    int distance = 0;
};

/// A level in play.
class Escape {
public:
    explicit Escape(EscapeLevel level);

    const EscapeLevel& level() const { return m_level; }
    int side() const { return m_level.side; }
    const std::vector<Block>& blocks() const { return m_blocks; }
    const Block& keyBlock() const { return m_blocks[m_level.key]; }
    /// The block on a cell, or -1.
    int blockAt(int row, int column) const;

    FreeRun freeRun(int block) const;
    /// Slides a block along its line by up to `cells`, stopping where it meets another or the edge. Returns the
    /// cells it moved, with their sign.
    int slide(int block, int cells);

    /// True when nothing stands between the key and the exit. Only vertical blocks can, as no level puts another
    /// horizontal block on the key's row to its right.
    bool keyCanEscape() const;
    /// The key leaves the board. False, and nothing changes, while its way is not clear.
    bool escape();
    bool solved() const { return m_escaped; }

    /// The block that touches this one beyond an end: `forward` is its right or top end. -1 for none.
    int touching(int block, bool forward) const;
    /// A lower block is drawn in front of the one above it.
    int drawOrder(int block) const { return m_level.side - m_blocks[block].row; }

    /// The solver's letter of a block: 'X' for the key, the others 'a', 'b', ... in order, without 'x'.
    char letterOf(int block) const;
    /// The board as the solver reads it: the top row first, '-' for an empty cell.
    std::string solverText() const;
    /// The slides of an answer in playing order, as steps of the blocks that carry their letters. Slides of
    /// letters that no block carries are dropped.
    std::vector<HintStep> hintSteps(const std::vector<Slide>& slides) const;

    /// "id" and then "^column^row" of each block, in the level's order.
    std::string resumeText(int id) const;
    /// Takes a resume text whole, or fails and changes nothing: every block must lie on the board on its own line,
    /// apart from the others, and the key must not have left.
    Status restore(std::string_view text, int id);

private:
    bool isFree(int row, int column) const;

    EscapeLevel m_level;
    std::vector<Block> m_blocks;
    bool m_escaped = false;
};

}  // namespace sliding
