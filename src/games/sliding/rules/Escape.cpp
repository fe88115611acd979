/*
 * Holds the rules of the board. parse() turns the number lists of a level into blocks and refuses
 * those that break its checks, and slide() then moves a block no further than freeRun() allows, so
 * blocks stay on the board and apart. For the solver, solverText() writes the board out and
 * hintSteps() turns the answer's slides back into moves, with letterOf() as the naming both share.
 * resumeText() and restore() save the positions and take them back.
 */
#include "games/sliding/rules/Escape.h"

#include <algorithm>

#include "base/NumberList.h"

namespace sliding {
namespace {

constexpr int kLargestSide = 15;  ///< The solver keeps a board's text in 225 letters.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwyz";

Result<Numbers> piecesOf(std::string_view text, const char* what, std::size_t atLeast) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return fail("{}: {}", what, numbers.error());
    if (numbers->size() < atLeast) return fail("{} has {} pieces for {} blocks", what, numbers->size(), atLeast);
    return *numbers;
}

/// Fails unless the blocks lie on the board and apart.
Status checkPlaces(const std::vector<Block>& blocks, int side) {
    std::vector<int> owner(side * side, -1);
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const Block& block = blocks[index];
        // Compared without adding, so that no number from outside can overflow.
        const int room = block.horizontal ? side - block.column : side - block.row;
        if (block.row < 0 || block.column < 0 || block.row >= side || block.column >= side || block.length > room) {
            return fail("block {} is off the board", index);
        }
        for (int i = 0; i < block.length; ++i) {
            // A vertical block steps by a whole row: with first cell 8 on a side of 6, a length of
            // 3 covers 8, 14 and 20.
            const int cell = block.horizontal ? block.cell(side) + i : block.cell(side) + i * side;
            if (owner[cell] >= 0) return fail("blocks {} and {} overlap", owner[cell], index);
            owner[cell] = static_cast<int>(index);
        }
    }
    return {};
}

}  // namespace

bool Block::covers(int cellRow, int cellColumn) const {
    if (horizontal) return cellRow == row && cellColumn >= column && cellColumn < column + length;
    return cellColumn == column && cellRow >= row && cellRow < row + length;
}

Result<EscapeLevel> EscapeLevel::parse(const EscapeRow& row) {
    if (row.side < 3 || row.side > kLargestSide)
        return fail("a side of {} is not from 3 to {}", row.side, kLargestSide);
    const auto cells = parseNumbers(row.firstCells);
    if (!cells) return fail("first cells: {}", cells.error());
    if (cells->empty()) return fail("there is no block");
    // letterOf() has no letters for more blocks than this and reads kLetters without a check.
    if (std::ssize(*cells) > kMostBlocks) return fail("{} blocks are more than {}", cells->size(), kMostBlocks);
    const auto horizontal = piecesOf(row.horizontal, "horizontal", cells->size());
    if (!horizontal) return horizontal.failure();
    const auto lengths = piecesOf(row.lengths, "lengths", cells->size());
    if (!lengths) return lengths.failure();
    const auto keys = piecesOf(row.key, "key", cells->size());
    if (!keys) return keys.failure();

    EscapeLevel level;
    level.side = row.side;
    int keyCount = 0;
    for (std::size_t index = 0; index < cells->size(); ++index) {
        const int cell = (*cells)[index];
        if (cell < 0 || cell >= row.side * row.side) return fail("block {} is off the board", index);
        // Cell 14 on a side of 6 is row 2, column 2. Any number but 0 marks a block as horizontal
        // or as the key.
        Block block{cell / row.side, cell % row.side, (*horizontal)[index] != 0, (*lengths)[index],
                    (*keys)[index] != 0};
        if (block.length != 2 && block.length != 3) return fail("block {} is {} long", index, block.length);
        if (block.key) {
            ++keyCount;
            level.key = static_cast<int>(index);
        }
        level.blocks.push_back(block);
    }
    // Without a key, level.key would stay 0 and name an ordinary block, so the count is settled
    // before its first use below.
    if (keyCount != 1) return fail("{} key blocks", keyCount);
    const Block& key = level.blocks[level.key];
    if (!key.horizontal || key.row != level.exitRow()) return fail("the key is not a horizontal block on the exit row");
    if (const Status placed = checkPlaces(level.blocks, level.side); !placed) return placed.failure();
    for (std::size_t index = 0; index < level.blocks.size(); ++index) {
        const Block& block = level.blocks[index];
        // Such a block can never leave the key's row, so the key could never get past it. One to
        // the left of the key is allowed, as it does not bar the exit.
        if (block.horizontal && !block.key && block.row == key.row && block.column > key.column) {
            return fail("block {} lies across the key's way along its row", index);
        }
    }
    return level;
}

// m_blocks is copied from m_level, not from the parameter that was moved from, so m_level has to
// stay declared before it.
Escape::Escape(EscapeLevel level) : m_level(std::move(level)), m_blocks(m_level.blocks) {}

bool Escape::isFree(int row, int column) const {
    // A cell off the board counts as not free, which is what ends the loops of freeRun() at the
    // edges.
    return row >= 0 && column >= 0 && row < side() && column < side() && blockAt(row, column) < 0;
}

int Escape::blockAt(int row, int column) const {
    for (std::size_t index = 0; index < m_blocks.size(); ++index) {
        if (m_escaped && static_cast<int>(index) == m_level.key) continue;
        if (m_blocks[index].covers(row, column)) return static_cast<int>(index);
    }
    return -1;
}

// Counts outwards from the cells just past both ends, so the block never meets itself. On a side
// of 6, a horizontal block of length 2 at column 2, with another block on column 5, gets 2 back
// (columns 1 and 0) and 1 forward (column 4).
FreeRun Escape::freeRun(int index) const {
    const Block& block = m_blocks[index];
    FreeRun run;
    if (block.horizontal) {
        while (isFree(block.row, block.column - run.back - 1)) ++run.back;
        while (isFree(block.row, block.column + block.length + run.forward)) ++run.forward;
    } else {
        while (isFree(block.row - run.back - 1, block.column)) ++run.back;
        while (isFree(block.row + block.length + run.forward, block.column)) ++run.forward;
    }
    return run;
}

int Escape::slide(int index, int cells) {
    if (m_escaped || index < 0 || index >= std::ssize(m_blocks)) return 0;
    const FreeRun run = freeRun(index);
    const int moved = std::clamp(cells, -run.back, run.forward);
    Block& block = m_blocks[index];
    (block.horizontal ? block.column : block.row) += moved;
    return moved;
}

bool Escape::keyCanEscape() const {
    const Block& key = keyBlock();
    // The way is clear when the key's free run ends at the right edge: column 1, length 2 and a
    // run of 3 add up to a side of 6.
    return !m_escaped && key.column + key.length + freeRun(m_level.key).forward == side();
}

bool Escape::escape() {
    if (!keyCanEscape()) return false;
    // The key is parked one column past the last, and from then on blockAt() and solverText() skip
    // it and slide() moves nothing. A resume text written in this state is refused by restore(),
    // because the key is off the board.
    m_blocks[m_level.key].column = side();
    m_escaped = true;
    return true;
}

int Escape::touching(int index, bool forward) const {
    const Block& block = m_blocks[index];
    if (block.horizontal) return blockAt(block.row, forward ? block.column + block.length : block.column - 1);
    return blockAt(forward ? block.row + block.length : block.row - 1, block.column);
}

char Escape::letterOf(int index) const {
    if (index == m_level.key) return 'X';
    // Blocks after the key close the gap it leaves: with the key at index 2, blocks 1 and 3 get
    // 'b' and 'c'.
    const int place = index > m_level.key ? index - 1 : index;
    return kLetters[place];
}

std::string Escape::solverText() const {
    const int n = side();
    std::string text(n * n, '-');
    for (std::size_t index = 0; index < m_blocks.size(); ++index) {
        const Block& block = m_blocks[index];
        // A key that has left stands in column n, which would write into the next line of the
        // text.
        if (m_escaped && static_cast<int>(index) == m_level.key) continue;
        for (int i = 0; i < block.length; ++i) {
            const int row = block.horizontal ? block.row : block.row + i;
            const int column = block.horizontal ? block.column + i : block.column;
            // Turns the rows over: row 3, column 1 on a side of 6 lands at (6 - 1 - 3) * 6 + 1 =
            // 13.
            text[(n - 1 - row) * n + column] = letterOf(static_cast<int>(index));
        }
    }
    return text;
}

std::vector<HintStep> Escape::hintSteps(const std::vector<Slide>& slides) const {
    std::vector<HintStep> steps;
    for (const Slide& slide : slides) {
        for (std::size_t index = 0; index < m_blocks.size(); ++index) {
            if (letterOf(static_cast<int>(index)) != slide.letter) continue;
            // Down the text means towards lower rows here, so a vertical slide of 2 becomes -2
            // cells, while right is positive in both.
            const int cells = m_blocks[index].horizontal ? slide.distance : -slide.distance;
            steps.push_back({static_cast<int>(index), cells});
            break;
        }
    }
    return steps;
}

std::string Escape::resumeText(int id) const {
    std::vector<int> numbers{id};
    for (const Block& block : m_blocks) {
        numbers.push_back(block.column);
        numbers.push_back(block.row);
    }
    return joinNumbers(numbers);
}

Status Escape::restore(std::string_view text, int id) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return fail("the resume text: {}", numbers.error());
    if (numbers->size() != 1 + 2 * m_blocks.size()) return fail("the resume text has {} numbers", numbers->size());
    if ((*numbers)[0] != id) return fail("the resume text is of level {}", (*numbers)[0]);
    // A copy of the level's blocks supplies direction, length and key; the text gives places
    // alone. m_blocks is replaced only after the checks have passed.
    std::vector<Block> blocks = m_level.blocks;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        Block& block = blocks[index];
        const int column = (*numbers)[1 + 2 * index];
        const int row = (*numbers)[2 + 2 * index];
        if (block.horizontal ? row != block.row : column != block.column) {
            return fail("the resume text moves block {} off its line", index);
        }
        block.row = row;
        block.column = column;
    }
    if (const Status placed = checkPlaces(blocks, side()); !placed) return fail("the resume text: {}", placed.error());
    m_blocks = std::move(blocks);
    m_escaped = false;
    return {};
}

}  // namespace sliding
