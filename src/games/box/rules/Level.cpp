/*
 * Turns a row of the level table into a Level, or into a failure that says what is wrong with it.
 * The fields are checked first, because Board indexes its grid by cell without checking; then the
 * board is built and the listed solution is played on it to the end. A level that parses therefore
 * starts at rest and has an answer that clears it.
 */
#include "games/box/rules/Level.h"

#include "base/NumberList.h"
#include "games/box/rules/Board.h"

namespace box {
namespace {

Result<std::vector<Step>> readSolution(std::string_view text, int columns, int rows) {
    if (text.empty()) return fail("there is no solution");
    std::vector<Step> steps;
    for (const std::string_view part : splitFields(text, '|')) {
        const auto cells = parseNumbers(part);
        if (!cells) return fail("solution: {}", cells.error());
        if (cells->size() != 2) return fail("the step \"{}\" is not two cells", part);
        const Step step{(*cells)[0], (*cells)[1]};
        // Tested before the neighbours are looked up: neighbour gives -1 past the edge, which a
        // negative target could otherwise match.
        if (step.from < 0 || step.to < 0 || step.from >= columns * rows || step.to >= columns * rows) {
            return fail("the step {}^{} is off the board", step.from, step.to);
        }
        bool beside = false;
        for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            // Comparing numbers would not do: on 3 columns, cells 2 and 3 differ by one but lie in
            // different rows.
            beside = beside || neighbour(columns, rows, step.from, direction) == step.to;
        }
        if (!beside) return fail("the step {}^{} is not between neighbours", step.from, step.to);
        steps.push_back(step);
    }
    if (steps.empty()) return fail("there is no solution");
    return steps;
}

}  // namespace

Result<Level> Level::parse(const LevelRow& row) {
    const auto size = readBoardSize(row.size, kLeastSide, kMostSide);
    if (!size) return size.failure();
    Level level;
    level.columns = size->columns;
    level.rows = size->rows;
    const auto cells = parseNumbers(row.boxes);
    if (!cells) return fail("boxes: {}", cells.error());
    const auto kinds = parseNumbers(row.kinds);
    if (!kinds) return fail("kinds: {}", kinds.error());
    if (cells->empty()) return fail("there are no boxes");
    // Kinds pair with cells by position, and any beyond the last cell are ignored.
    if (kinds->size() < cells->size()) return fail("{} kinds for {} boxes", kinds->size(), cells->size());
    std::vector<bool> taken(level.cells(), false);
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const int cell = (*cells)[i];
        const int kind = (*kinds)[i];
        if (cell < 0 || cell >= level.cells()) return fail("the box in cell {} is off the board", cell);
        if (taken[cell]) return fail("cell {} holds two boxes", cell);
        // Kind 0 is what Board reports for a gap, and its clear keeps an array indexed by kind up
        // to kKinds.
        if (kind < 1 || kind > kKinds) return fail("the kind {} is out of range", kind);
        taken[cell] = true;
        level.boxes.push_back({cell, kind});
    }
    auto solution = readSolution(row.solution, level.columns, level.rows);
    if (!solution) return solution.failure();
    level.solution = *std::move(solution);

    Board board(level.columns, level.rows, level.boxes);
    // Settling changes the board, so it is tried on a copy and the replay below starts from the
    // listed cells. A single phase means that a box hung over a gap or a run already stood.
    Board settled = board;
    Cascade cascade;
    settled.settle(cascade);
    if (!cascade.phases.empty()) return fail("the boxes are not at rest");
    for (std::size_t i = 0; i < level.solution.size(); ++i) {
        // The answer must clear the board with its last step and not earlier, so a surplus step
        // fails here.
        if (board.empty()) return fail("the board is clear after {} of {} steps", i, level.solution.size());
        const Step& step = level.solution[i];
        const auto move = board.moveFor(step.from, directionOf(level.columns, step.from, step.to));
        if (!move) return fail("step {} moves nothing", i + 1);
        board.play(*move);
    }
    if (!board.empty()) return fail("the answer leaves {} boxes", board.count());
    return level;
}

}  // namespace box
