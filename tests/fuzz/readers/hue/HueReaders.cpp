#include "fuzz/support/Reader.h"
#include "games/hue/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr hue::LevelRow kRows[] = {
    {"3x3", "0^0^0|255^0^0|255^0^255|0^0^255", "0^2^6^8"},
    {"4x3", "10^20^30|200^20^30|200^220^30|10^220^230", ""},
};

/// "<" undoes, "?" takes a hint, and any other byte drops some tile on some home.
void play(hue::Puzzle puzzle, std::string_view moves) {
    const int tiles = puzzle.level().tileCount();
    for (const unsigned char move : moves) {
        if (move == '<') {
            puzzle.runRollBack();
        } else if (move == '?') {
            if (const auto row = puzzle.nextHint()) puzzle.layHint(*row);
        } else {
            puzzle.swap(move / 16 % tiles, move % 16 % tiles);
        }
    }
    const std::string saved = puzzle.savePosition();
    hue::Puzzle resumed(puzzle.level());
    require(puzzle.solved() || static_cast<bool>(resumed.restorePosition(saved)), "any position can be resumed");
    while (const auto row = puzzle.nextHint()) puzzle.layHint(*row);
    require(puzzle.solved(), "the hints solve any position");
}

/// One line each for the size, the corners and the fixed tiles; then moves.
bool readHueLevel(std::string_view input) {
    const auto level = hue::Level::parse({take(input), take(input), take(input)});
    if (level) play(hue::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the board and the resume text; then moves.
bool readHueResume(std::string_view input) {
    return readResume<hue::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> hueReaders() {
    return {{"hue_level", readHueLevel}, {"hue_resume", readHueResume}};
}

}  // namespace fuzz
