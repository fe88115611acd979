#include "base/NumberList.h"
#include "fuzz/support/Reader.h"
#include "games/pipes/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr pipes::LevelRow kRows[] = {
    {3, "3^1^2^0^0^0^0^0^0", "51^2^1^0^0^2^0^0^61", "3^0^0^0^0^1^0^0^0"},
    {3, "0^2^0^3^0^1^0^0^0", "0^51^0^62^7^61^0^52^0", "0^2^0^3^1^1^0^0^0"},
    {3, "0^2^0^3^0^1^0^0^0", "0^51^0^52^3^62^0^61^0", "0^2^0^3^0^1^0^0^0"},
};

/// "<" undoes, "?" takes a hint, and any other byte taps some cell.
void play(pipes::Puzzle puzzle, std::string_view moves) {
    for (const unsigned char move : moves) {
        if (move == '<') {
            puzzle.runRollBack();
        } else if (move == '?') {
            if (const auto hint = puzzle.nextHint()) puzzle.layHint(*hint);
        } else {
            puzzle.tap(move % puzzle.level().cellCount());
        }
    }
    const std::string saved = puzzle.savePosition();
    pipes::Puzzle resumed(puzzle.level());
    const bool solved = puzzle.flood().solved();
    require(solved || static_cast<bool>(resumed.restorePosition(saved)), "any position can be resumed");
    require(solved || resumed.savePosition() == saved, "a resumed position is the saved one");
    if (puzzle.level().turnable.size() < 3) return;
    while (const auto hint = puzzle.nextHint()) puzzle.layHint(*hint);
    require(puzzle.flood().solved(), "the hints solve any position");
}

/// One line each for the side, the answer rotations, the codes and the start rotations; then moves.
bool readPipesLevel(std::string_view input) {
    const auto side = parseNumber(take(input));
    if (!side) return false;
    const auto level = pipes::Level::parse({*side, take(input), take(input), take(input)});
    if (level) play(pipes::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the board and the resume text; then moves.
bool readPipesResume(std::string_view input) {
    return readResume<pipes::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> pipesReaders() {
    return {{"pipes_level", readPipesLevel}, {"pipes_resume", readPipesResume}};
}

}  // namespace fuzz
