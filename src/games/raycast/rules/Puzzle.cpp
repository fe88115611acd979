/*
 * Holds the position of a laser board in play as one cell for each block, indexed like the level's
 * blocks. Drops and hints both change it through one swap routine, so two blocks never share a
 * cell. Hints also lock their block against the finger and are logged in order for replay. Solving
 * is not stored but traced anew from the cells each time it is asked.
 */
#include "games/raycast/rules/Puzzle.h"

#include <algorithm>

#include "base/NumberList.h"

namespace raycast {

Puzzle::Puzzle(const Level& level) : m_level(&level), m_hinted(level.blocks.size(), false) {
    for (const Block& block : level.blocks) m_cells.push_back(block.cell);
}

std::optional<int> Puzzle::blockOn(int cell) const {
    const auto found = std::ranges::find(m_cells, cell);
    if (found == m_cells.end()) return std::nullopt;
    return static_cast<int>(found - m_cells.begin());
}

bool Puzzle::isOnAnswer(int block) const {
    return std::ranges::count(m_level->answerCellsOf(m_level->blocks[block].kind), m_cells[block]) > 0;
}

bool Puzzle::canLift(int block) const {
    return block >= 0 && block < std::ssize(m_cells) && !m_level->blocks[block].fixed && !m_hinted[block];
}

// With block 0 on cell 3 and block 2 on cell 7, moving block 0 to 7 sends block 2 to 3. A block
// put on its own cell pushes nothing and still succeeds.
bool Puzzle::apply(int block, int cell, std::optional<int>& pushed) {
    if (!m_level->isCell(cell)) return false;
    pushed = blockOn(cell);
    if (pushed == block) pushed.reset();
    // Only fixed blocks refuse to be pushed; a hinted one can't be lifted but can still be swapped
    // away.
    if (pushed && m_level->blocks[*pushed].fixed) return false;
    // Must come before the next line, which overwrites the old cell that the pushed block needs.
    if (pushed) m_cells[*pushed] = m_cells[block];
    m_cells[block] = cell;
    return true;
}

bool Puzzle::drop(int block, int cell) {
    if (!canLift(block)) return false;
    std::optional<int> pushed;
    return apply(block, cell, pushed);
}

std::optional<std::pair<int, int>> Puzzle::nextHint() const {
    const Level& level = *m_level;
    for (const bool black : {false, true}) {
        for (int block = 0; block < std::ssize(m_cells); ++block) {
            const Block& each = level.blocks[block];
            // A hinted block that a swap pushed away is set again, or the hints could never finish the board.
            if (each.fixed || isOnAnswer(block) || (each.kind == Kind::Black) != black) continue;
            // A cell held by the same kind is already right and is passed over. As a kind has as
            // many answer cells as blocks, a block off its answer leaves at least one for itself.
            for (const int cell : level.answerCellsOf(each.kind)) {
                const std::optional<int> there = blockOn(cell);
                if (!there || (level.blocks[*there].kind != each.kind && !level.blocks[*there].fixed)) {
                    return std::pair{block, cell};
                }
            }
        }
    }
    return std::nullopt;
}

bool Puzzle::layHint(int block, int cell) {
    const Level& level = *m_level;
    if (block < 0 || block >= std::ssize(m_cells) || !level.isCell(cell) || level.blocks[block].fixed) return false;
    const std::optional<int> there = blockOn(cell);
    // This also refuses a block that already stands on the cell, since it is of its own kind; it
    // is then neither locked nor logged.
    if (there && (level.blocks[*there].kind == level.blocks[block].kind || level.blocks[*there].fixed)) return false;
    std::optional<int> pushed;
    apply(block, cell, pushed);
    m_hinted[block] = true;
    m_hints.push_back({block, cell});
    return true;
}

std::optional<HintMove> Puzzle::takeHint() {
    const auto hint = nextHint();
    if (!hint) return std::nullopt;
    // Who stands on the cell must be asked before the hint is laid, because afterwards it is the
    // hinted block itself.
    HintMove move{hint->first, hint->second, blockOn(hint->second)};
    layHint(hint->first, hint->second);
    return move;
}

void Puzzle::restoreHints(const std::vector<std::pair<int, int>>& hints) {
    for (const auto& [block, cell] : hints) layHint(block, cell);
}

// The step is used as a block index, so the tutorial walks the blocks in the level's order.
std::optional<int> Puzzle::tutorialCell(int step) const {
    if (step < 0 || step >= std::ssize(m_cells)) return std::nullopt;
    for (const int cell : m_level->answerCellsOf(m_level->blocks[step].kind)) {
        if (!blockOn(cell)) return cell;
    }
    return std::nullopt;
}

bool Puzzle::onAnswerCell(int block) const {
    return std::ranges::count(m_level->answerCellsOf(m_level->blocks[block].kind), m_cells[block]) > 0;
}

std::optional<int> Puzzle::lessonBlock() const {
    for (int block = 0; block < std::ssize(m_cells); ++block) {
        if (canLift(block) && !onAnswerCell(block)) return block;
    }
    return std::nullopt;
}

// Unlike drop(), this wants an empty cell, so a lesson never swaps.
bool Puzzle::lessonTakes(int block, int cell) const {
    return !onAnswerCell(block) && !blockOn(cell) &&
           std::ranges::count(m_level->answerCellsOf(m_level->blocks[block].kind), cell) > 0;
}

std::string Puzzle::savePosition() const {
    return joinRowsAndColumns(m_cells, m_level->columns);
}

// Builds the new cells aside and replaces the old ones only after the last check, so a failure
// leaves the position as it was.
Status Puzzle::restorePosition(std::string_view text) {
    const Level& level = *m_level;
    const auto read = readRowsAndColumns(text, std::ssize(m_cells), {level.columns, level.rows}, "block");
    if (!read) return read.failure();
    std::vector<int> cells;
    for (std::size_t block = 0; block < m_cells.size(); ++block) {
        const int cell = (*read)[block];
        if (!level.isCell(cell)) return fail("block {} is off the board", block);
        if (std::ranges::count(cells, cell) > 0) return fail("two blocks on cell {}", cell);
        // Compares with the present cells, so hints have to be restored before the position for
        // their blocks to be held in place.
        if ((level.blocks[block].fixed || m_hinted[block]) && cell != m_cells[block]) {
            return fail("the fixed block {} has moved", block);
        }
        cells.push_back(cell);
    }
    if (raycast::trace(level, cells).allLit()) return fail("the board is already solved");
    m_cells = std::move(cells);
    return {};
}

}  // namespace raycast
