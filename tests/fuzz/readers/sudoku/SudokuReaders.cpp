/*
 * Fuzzes the sudoku rules either with a whole level to parse or with a resume text for one fixed
 * board. When that text is accepted, the bytes left over go to play, which applies them as moves,
 * checks that the position survives saving and restoring, and then lets hints finish the board.
 * Each reader returns whether its text was accepted, while broken rules are reported through
 * require.
 */
#include "fuzz/support/Reader.h"
#include "games/sudoku/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr int kLevelId = 7;

/// "?" takes a hint, a digit presses that key, and any other byte taps some cell.
void play(sudoku::Puzzle puzzle, std::string_view moves) {
    for (const unsigned char move : moves) {
        if (move == '?') {
            puzzle.layHint();
        } else if (move >= '0' && move <= '9') {
            puzzle.press(move - '0');
        } else {
            puzzle.tap(move % sudoku::kCells);
        }
        for (int cell = 0; cell < sudoku::kCells; ++cell) {
            require(!puzzle.isHinted(cell) || puzzle.number(cell) == puzzle.level().solution[cell],
                    "a hinted cell keeps its solution");
        }
    }
    const std::string saved = puzzle.savePosition(kLevelId);
    sudoku::Puzzle resumed(puzzle.level());
    // The hinted blocks are laid before the text is restored, so the second puzzle starts with the
    // same hints.
    for (const int block : puzzle.hintedBlocks()) resumed.layBlock(block);
    const bool solved = puzzle.solved();
    // For a solved puzzle the short circuit skips the restore and the comparison below, so its
    // text need not be accepted.
    require(solved || static_cast<bool>(resumed.restorePosition(saved, kLevelId)), "any position can be resumed");
    require(solved || resumed.savePosition(kLevelId) == saved, "a resumed position is the saved one");
    while (!puzzle.layHint().empty()) {
    }
    require(puzzle.solved(), "the hints solve any position");
}

/// One line each for the size, the givens and the solution; then moves.
bool readSudokuLevel(std::string_view input) {
    // Braces evaluate the take calls from left to right, which keeps the lines in order.
    const auto level = sudoku::Level::parse({take(input), take(input), take(input)});
    if (level) play(sudoku::Puzzle(*level), input);
    return static_cast<bool>(level);
}

constexpr sudoku::LevelRow kRow{
    "9^9",
    "0^0^0^6^9^2^8^0^3^8^3^0^5^1^4^0^0^0^6^0^0^3^0^8^0^5^0^9^0^5^1^2^0^6^0^7^3^6^0^7^"
    "0^5^0^8^9^4^0^1^0^8^6^2^0^5^0^4^0^8^0^9^0^0^6^0^0^0^4^3^1^0^2^8^1^0^8^2^6^7^0^0^0",
    "5^1^4^6^9^2^8^7^3^8^3^7^5^1^4^9^6^2^6^2^9^3^7^8^4^5^1^9^8^5^1^2^3^6^4^7^3^6^2^7^"
    "4^5^1^8^9^4^7^1^9^8^6^2^3^5^2^4^3^8^5^9^7^1^6^7^9^6^4^3^1^5^2^8^1^5^8^2^6^7^3^9^4",
};

/// The resume text of a fixed board; then moves.
bool readSudokuResume(std::string_view input) {
    const sudoku::Level level = *sudoku::Level::parse(kRow);
    sudoku::Puzzle puzzle(level);
    const bool restored = static_cast<bool>(puzzle.restorePosition(take(input), kLevelId));
    if (restored) play(puzzle, input);
    return restored;
}

}  // namespace

std::vector<Reader> sudokuReaders() {
    return {{"sudoku_level", readSudokuLevel}, {"sudoku_resume", readSudokuResume}};
}

}  // namespace fuzz
