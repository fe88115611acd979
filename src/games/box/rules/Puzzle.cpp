/*
 * Runs one level in play: it gates touches, turns swipes into moves, counts them, and walks a
 * guidance index through the level's answer. Control goes from canTouch to swipe to play; play
 * checks nothing itself and relies on a move that swipe has just given. A hint resets the board,
 * the count and the index together, so under a hint the index equals the moves used, and restore
 * holds a guided payload to that.
 */
#include "games/box/rules/Puzzle.h"

#include "base/NumberList.h"

namespace box {

// Replays the answer on a fresh board. A count past the answer's end stops at its last step, and a
// step for which the board offers no move is passed over.
Board boardAfter(const Level& level, int steps) {
    Board board(level.columns, level.rows, level.boxes);
    for (int i = 0; i < steps && i < level.limit(); ++i) {
        const Step& step = level.solution[i];
        if (const auto move = board.moveFor(step.from, directionOf(level.columns, step.from, step.to))) {
            board.play(*move);
        }
    }
    return board;
}

Puzzle::Puzzle(Level level) : m_level(std::move(level)), m_board(m_level.columns, m_level.rows, m_level.boxes) {}

// The range of the cell is tested before the board is asked about it. When guided, the step's
// second cell passes only if it holds a box, because a gap was already refused above.
bool Puzzle::canTouch(int cell) const {
    if (solved() || m_moves >= limit() || cell < 0 || cell >= m_level.cells() || m_board.at(cell) < 0) return false;
    if (!m_guided) return true;
    const auto step = guideStep();
    return step && (cell == step->from || cell == step->to);
}

std::optional<Move> Puzzle::swipe(int cell, Direction direction) const {
    if (!canTouch(cell)) return std::nullopt;
    if (m_guided) {
        // canTouch has just returned true under guidance, so guideStep is known to hold a value
        // here.
        const Step step = *guideStep();
        // Both the direction and the cell it reaches must match the step. With 4 columns and a
        // step from 5 to 6, a swipe from 5 towards 6 fits, and so does one from 6 towards 5.
        const bool fromFirst = cell == step.from && directionOf(m_level.columns, step.from, step.to) == direction &&
                               neighbour(m_level.columns, m_level.rows, step.from, direction) == step.to;
        const bool fromSecond = cell == step.to && directionOf(m_level.columns, step.to, step.from) == direction &&
                                neighbour(m_level.columns, m_level.rows, step.to, direction) == step.from;
        if (!fromFirst && !fromSecond) return std::nullopt;
    }
    return m_board.moveFor(cell, direction);
}

Cascade Puzzle::play(const Move& move) {
    ++m_moves;
    // Moves and index rise together here; resume and restore depend on that for a hint.
    if (m_guided) ++m_guideIndex;
    return m_board.play(move);
}

void Puzzle::startTutorial() {
    m_guided = true;
    m_guideIndex = 0;
}

bool Puzzle::startHint() {
    if (m_hinted || solved()) return false;
    // The answer is only valid from the starting boxes, so the board goes back before guidance
    // begins.
    m_board = Board(m_level.columns, m_level.rows, m_level.boxes);
    m_moves = 0;
    m_hinted = true;
    m_guided = true;
    m_guideIndex = 0;
    return true;
}

std::optional<Step> Puzzle::guideStep() const {
    // After the last step the index equals limit(), so there is no step left even while m_guided
    // is still set.
    if (!m_guided || m_guideIndex >= limit()) return std::nullopt;
    return m_level.solution[m_guideIndex];
}

// With 3 columns, two moves used and one box of kind 4 in cell 5, the numbers are 2, 1, 2, 4.
std::string Puzzle::resume() const {
    std::vector<int> numbers{m_moves};
    for (const Box& each : m_board.boxes()) {
        numbers.push_back(each.cell / m_level.columns);
        numbers.push_back(each.cell % m_level.columns);
        numbers.push_back(each.kind);
    }
    std::string text = joinNumbers(numbers);
    if (m_guided && m_hinted) text += "|" + std::to_string(m_guideIndex);
    return text;
}

Status Puzzle::restore(std::string_view payload) {
    const std::vector<std::string_view> parts = splitFields(payload, '|');
    if (parts.size() > 2) return fail("the line has {} parts", parts.size());
    const auto numbers = parseNumbers(parts[0]);
    if (!numbers) return numbers.failure();
    // One count and three numbers for each box: 4, 7 or 10 pass, while 1, an empty board, does
    // not.
    if (numbers->size() < 4 || (numbers->size() - 1) % 3 != 0)
        return fail("{} numbers is no whole board", numbers->size());
    const int moves = (*numbers)[0];
    if (moves < 0 || moves > limit()) return fail("{} moves of {}", moves, limit());
    std::vector<Box> boxes;
    std::vector<bool> taken(m_level.cells(), false);
    for (std::size_t i = 1; i < numbers->size(); i += 3) {
        const int row = (*numbers)[i];
        const int column = (*numbers)[i + 1];
        const int kind = (*numbers)[i + 2];
        if (row < 0 || row >= m_level.rows || column < 0 || column >= m_level.columns) {
            return fail("a box at {}, {} is off the board", row, column);
        }
        if (kind < 1 || kind > kKinds) return fail("the kind {} is out of range", kind);
        const int cell = row * m_level.columns + column;
        if (taken[cell]) return fail("two boxes at {}, {}", row, column);
        taken[cell] = true;
        boxes.push_back({cell, kind});
    }
    Board board(m_level.columns, m_level.rows, boxes);
    Cascade settled;
    // A copy is settled, so the board to be restored stays as the payload gave it.
    Board check = board;
    check.settle(settled);
    if (!settled.phases.empty()) return fail("the boxes are not at rest");

    bool guided = false;
    int step = 0;
    if (parts.size() == 2) {
        const auto index = parseCount(parts[1], limit() - 1);
        if (!index) return fail("guided step: {}", index.error());
        if (*index != moves) return fail("the guided step {} after {} moves", *index, moves);
        // The lists are compared in order, so the same boxes listed in another order fail too.
        if (boardAfter(m_level, *index).boxes() != boxes) return fail("the boxes are not where the answer leads");
        guided = true;
        step = *index;
    }
    if (m_guided && !m_hinted) return fail("the lesson is under way");
    // Every check lies above this line, so a failure leaves the puzzle untouched.
    m_board = std::move(board);
    m_moves = moves;
    m_guided = guided;
    m_hinted = guided;
    m_guideIndex = step;
    return {};
}

}  // namespace box
