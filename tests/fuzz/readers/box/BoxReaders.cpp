/*
 * Plays box levels from arbitrary bytes: one reader parses a whole level from the input, the other
 * restores a resume text on a fixed board. Both hand the remaining bytes to play, which turns them
 * into swipes and hints, then checks saving, restoring and the guided replay. It works on its own
 * copy of the puzzle.
 */
#include "fuzz/support/Reader.h"
#include "games/box/rules/Puzzle.h"

namespace fuzz {
namespace {

// Each row must parse as a level, because readBoxResume dereferences the result without asking.
constexpr box::LevelRow kRows[] = {
    {"3^2", "0^1^2^3^4^5", "1^2^1^2^1^2", "1^4"},
    {"4^3", "0^1^2^3^4^5^6^8^9", "1^2^1^3^2^1^2^3^3", "1^5|3^2"},
};

constexpr box::Direction kDirections[] = {box::Direction::Up, box::Direction::Down, box::Direction::Left,
                                          box::Direction::Right};

/// "?" takes the hint; any other byte swipes some cell some way.
void play(box::Puzzle puzzle, std::string_view moves) {
    for (const unsigned char move : moves) {
        if (move == '?') {
            puzzle.startHint();
            continue;
        }
        // The low two bits choose the direction and the rest the cell: on 6 cells, byte 65 gives
        // cell 16 % 6 = 4 and direction 1, Down.
        const auto swipe = puzzle.swipe((move >> 2) % puzzle.level().cells(), kDirections[move & 3]);
        if (!swipe) continue;
        const int before = puzzle.board().count();
        puzzle.play(*swipe);
        require(puzzle.board().count() <= before, "no move adds a box");
        require(puzzle.movesUsed() <= puzzle.limit(), "no move goes past the allowance");
    }
    // The resume checks below hold for unsolved positions only.
    if (puzzle.solved()) return;
    const std::string saved = puzzle.resume();
    box::Puzzle resumed(puzzle.level());
    require(static_cast<bool>(resumed.restore(saved)), "any unsolved position can be resumed");
    require(resumed.resume() == saved, "a resumed position is the saved one");
    // The replay is followed only if a hint was taken and the puzzle still reports itself guided
    // after the moves.
    if (puzzle.hinted() && puzzle.guided()) {
        while (const auto step = puzzle.guideStep()) {
            const auto swipe = puzzle.swipe(step->from, box::directionOf(puzzle.level().columns, step->from, step->to));
            require(swipe.has_value(), "the guided step can be played");
            puzzle.play(*swipe);
        }
        require(puzzle.solved(), "the hint's replay clears the board");
    }
}

/// One line each for the size, the boxes, the kinds and the answer; then moves.
bool readBoxLevel(std::string_view input) {
    // Items in braces are evaluated from left to right, which keeps the lines in order; plain call
    // arguments would not promise that.
    const auto level = box::Level::parse({take(input), take(input), take(input), take(input)});
    if (level) play(box::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line for the resume text after choosing a board; then moves.
bool readBoxResume(std::string_view input) {
    const box::Level level = *box::Level::parse(kRows[takeChoice(input, std::size(kRows))]);
    box::Puzzle puzzle(level);
    const bool restored = static_cast<bool>(puzzle.restore(take(input)));
    if (restored) {
        // Ensures that play starts from a position with something left to do.
        require(!puzzle.solved(), "no line solves a level");
        play(puzzle, input);
    }
    return restored;
}

}  // namespace

std::vector<Reader> boxReaders() {
    return {{"box_level", readBoxLevel}, {"box_resume", readBoxResume}};
}

}  // namespace fuzz
