#include "fuzz/support/Reader.h"
#include "games/fill/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr fill::LevelRow kRows[] = {
    {"3^3", "1^1^1^1^1^1^1^1^1", "0^1^2^5^4^3^6^7^8", "", ""},
    {"3^3", "0^1^1^1^1^1^0^1^1", "3^4^5^8^7^4^1^2", "4", ""},
    {"4^3", "1^1^1^0^1^1^1^1^1^1^1^1", "0^1^2^10^11^7^6^5^4^8^9", "", "2^10"},
};

/// Each byte touches some cell; then the stroke is saved, resumed, and the answer laid.
void play(fill::Puzzle puzzle, std::string_view touches) {
    const fill::Level& level = puzzle.level();
    for (const unsigned char touch : touches) puzzle.touch(touch % level.cellCount());
    require(!puzzle.stroke().empty() && puzzle.stroke().front() == level.start, "the stroke starts on the start");
    for (std::size_t at = 1; at < puzzle.stroke().size(); ++at) {
        const int cell = puzzle.stroke()[at];
        require(!level.isHidden(cell) && !level.isJump(cell), "the stroke holds no hole and no jump cell");
    }
    const std::string saved = puzzle.savePosition();
    fill::Puzzle resumed(level);
    const bool restored = static_cast<bool>(resumed.restorePosition(saved));
    require(puzzle.solved() != restored, "every stroke but a whole one can be resumed");
    require(!restored || resumed.stroke() == puzzle.stroke(), "a resumed stroke is the saved one");
    puzzle.showAnswer();
    require(puzzle.solved(), "the hint fills any grid");
}

/// One line each for the size, the cells, the solution, the bridges and the jumps; then touches.
bool readFillLevel(std::string_view input) {
    const std::string_view size = take(input);
    const std::string_view cells = take(input);
    const std::string_view solution = take(input);
    const std::string_view bridges = take(input);
    const auto level = fill::Level::parse({size, cells, solution, bridges, take(input)});
    if (level) play(fill::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the grid and the resume text; then touches.
bool readFillResume(std::string_view input) {
    return readResume<fill::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> fillReaders() {
    return {{"fill_level", readFillLevel}, {"fill_resume", readFillResume}};
}

}  // namespace fuzz
