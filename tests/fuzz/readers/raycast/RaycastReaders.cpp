#include "fuzz/support/Reader.h"
#include "games/raycast/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr raycast::LevelRow kRows[] = {
    {"3^3", "1^1^1^1^1^1^1^1^1", "4^1", "null", "3^l", "0^d^ru", "1^1"},
    {"3^3", "1^1^1^1^1^1^1^0^1", "4^1|8^1|2^2", "2", "3^l", "0^d^ru", "1^1|5^1|2^2"},
    {"3^3", "1^1^1^1^1^1^1^1^1", "1^5|5^5", "null", "5^r", "0^d^ru", "1^5|5^5"},
};

/// "?" takes a hint, and any other byte drops some block on some cell.
void play(raycast::Puzzle puzzle, std::string_view moves) {
    const int blocks = static_cast<int>(puzzle.level().blocks.size());
    for (const unsigned char move : moves) {
        if (move == '?') {
            puzzle.takeHint();
        } else {
            puzzle.drop(move / 16 % blocks, move % 16 % puzzle.level().cellCount());
        }
    }
    const std::string saved = puzzle.savePosition();
    raycast::Puzzle resumed(puzzle.level());
    const bool solved = puzzle.solved();
    require(solved || static_cast<bool>(resumed.restorePosition(saved)), "any position can be resumed");
    while (puzzle.takeHint()) {
    }
    require(puzzle.solved(), "the hints solve any position");
}

/// One line each for the seven texts of a row; then moves.
bool readRaycastLevel(std::string_view input) {
    const raycast::LevelRow row{take(input), take(input), take(input), take(input),
                                take(input), take(input), take(input)};
    const auto level = raycast::Level::parse(row);
    if (level) play(raycast::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the board and the resume text; then moves.
bool readRaycastResume(std::string_view input) {
    return readResume<raycast::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> raycastReaders() {
    return {{"raycast_level", readRaycastLevel}, {"raycast_resume", readRaycastResume}};
}

}  // namespace fuzz
