/*
 * Holds one sudoku in play and applies taps, keys, hints and saved positions to it. Conflicts are
 * not stored: state works them out from the current numbers, and solved and firstToFill go by its
 * answer. Hints write the level's solution and set m_hinted, which locks those cells against later
 * taps and keys.
 */
#include "games/sudoku/rules/Puzzle.h"

#include <algorithm>

#include "base/NumberList.h"

namespace sudoku {

Puzzle::Puzzle(const Level& level) : m_level(&level), m_numbers(level.givens), m_hinted(kCells, false) {
    for (int block = 0; block < kSide; ++block) m_hintOrder.push_back(block);
}

NumberState Puzzle::state(int cell) const {
    const int digit = m_numbers[cell];
    if (digit == 0) return NumberState::Empty;
    // When a player's number repeats a hinted one, only the player's cell shows the conflict,
    // which still keeps the board from being solved.
    if (m_hinted[cell]) return NumberState::Valid;
    for (int other = 0; other < kCells; ++other)
        if (m_numbers[other] == digit && sees(cell, other)) return NumberState::Conflicting;
    return NumberState::Valid;
}

bool Puzzle::solved() const {
    // Checking the open cells is enough, since a number that clashes with a given is itself in an
    // open cell.
    for (const int cell : m_level->open)
        if (state(cell) != NumberState::Valid) return false;
    return true;
}

void Puzzle::tap(int cell) {
    if (cell < 0 || cell >= kCells) return;
    // This must come before select, or the first tap on a cell would already find it selected and
    // clear it.
    if (cell == m_selected && !isLocked(cell)) m_numbers[cell] = 0;
    select(cell);
}

void Puzzle::select(int cell) {
    if (cell >= 0 && cell < kCells) m_selected = cell;
}

bool Puzzle::press(int digit) {
    if (m_selected < 0 || digit < 1 || digit > kSide) return false;
    if (!isLocked(m_selected)) m_numbers[m_selected] = m_numbers[m_selected] == digit ? 0 : digit;
    return true;
}

int Puzzle::firstToFill() const {
    for (const int cell : m_level->open)
        if (state(cell) != NumberState::Valid) return cell;
    return -1;
}

void Puzzle::drawHintOrder(std::vector<int> order) {
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    // The size is tested first, so a short order is never read past its end.
    for (int block = 0; block < kSide; ++block)
        if (std::ssize(sorted) != kSide || sorted[block] != block) return;
    m_hintOrder = std::move(order);
    m_hintCursor = 0;
}

std::optional<int> Puzzle::nextHint() const {
    if (solved()) return std::nullopt;
    // From the cursor on, then round from the start: a block passed over as complete may have been changed since.
    for (int step = 0; step < kSide; ++step) {
        // With the cursor at 7 the places visited are 7, 8, 0 and on to 6.
        const int block = m_hintOrder[(m_hintCursor + step) % kSide];
        // Compares with the solution rather than with state, because a wrong number may conflict
        // with nothing yet.
        for (const int cell : cellsOfBlock(block))
            if (m_numbers[cell] != m_level->solution[cell]) return block;
    }
    return std::nullopt;
}

std::vector<int> Puzzle::layHint() {
    const std::optional<int> block = nextHint();
    if (!block) return {};
    // The cursor stays on the block being laid; the next search passes over it because it is
    // complete by then.
    m_hintCursor = static_cast<int>(std::ranges::find(m_hintOrder, *block) - m_hintOrder.begin());
    return layBlock(*block);
}

std::vector<int> Puzzle::layBlock(int block) {
    if (block < 0 || block >= kSide) return {};
    std::vector<int> filled;
    for (const int cell : cellsOfBlock(block)) {
        if (m_level->isFixed(cell)) continue;
        m_numbers[cell] = m_level->solution[cell];
        m_hinted[cell] = true;
        filled.push_back(cell);
    }
    if (std::ranges::find(m_hintedBlocks, block) == m_hintedBlocks.end()) m_hintedBlocks.push_back(block);
    // Dropped first so that a board solved by the hint is left with no selection.
    m_selected = -1;
    if (!solved()) select(firstToFill());
    return filled;
}

// Restores numbers and locks only; m_hintedBlocks, the cursor and the selection stay as they are.
void Puzzle::replayHints(std::span<const int> cells) {
    for (const int cell : cells) {
        if (cell < 0 || cell >= kCells || m_level->isFixed(cell)) continue;
        m_numbers[cell] = m_level->solution[cell];
        m_hinted[cell] = true;
    }
}

std::optional<int> Puzzle::tutorialCell(int step) const {
    const int place = step / 2;
    // Steps 0 and 1 give the first open cell, 2 and 3 the second. The sign needs its own test
    // because -1 / 2 is 0.
    if (step < 0 || place >= 2 || place >= std::ssize(m_level->open)) return std::nullopt;
    return m_level->open[place];
}

std::string Puzzle::savePosition(int levelId) const {
    // Makes 83 entries: the level, 81 numbers and the selection. Which cells are hinted is not
    // written, so replayHints has to run before restorePosition for those cells to count as
    // locked.
    Numbers entries{levelId};
    entries.insert(entries.end(), m_numbers.begin(), m_numbers.end());
    entries.push_back(m_selected);
    return joinNumbers(entries);
}

Status Puzzle::restorePosition(std::string_view text, int levelId) {
    const auto entries = parseNumbers(text);
    if (!entries) return entries.failure();
    if (std::ssize(*entries) != kCells + 2) return fail("{} entries, not {}", entries->size(), kCells + 2);
    if ((*entries)[0] != levelId) return fail("the position is of level {}, not {}", (*entries)[0], levelId);
    Grid numbers{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int digit = (*entries)[cell + 1];
        if (digit < 0 || digit > kSide) return fail("cell {} holds {}", cell, digit);
        if (isLocked(cell) && digit != m_numbers[cell]) return fail("the locked number in cell {} changed", cell);
        numbers[cell] = digit;
    }
    const Grid before = m_numbers;
    // solved reads m_numbers, so the new grid goes in for the test and the old one comes back on
    // failure. The selection changes only after the last check.
    m_numbers = numbers;
    if (solved()) {
        m_numbers = before;
        return fail("the position is already solved");
    }
    const int selected = entries->back();
    m_selected = selected >= 0 && selected < kCells ? selected : -1;
    return {};
}

}  // namespace sudoku
