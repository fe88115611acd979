/*
 * Fuzzes the unicursal rules with a whole level or with a resume text for one of the rows below.
 * Both paths end in play, which applies the remaining bytes as moves and requires the saved stroke
 * to come back unchanged. If no guide is active, it then searches for the rest of the stroke and
 * plays the result on the same puzzle.
 */
#include "fuzz/support/Reader.h"
#include "games/unicursal/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr unicursal::LevelRow kRows[] = {
    {"3^3", "0^1^4^3", "0^1|1^4|4^3|3^0", "0^0^0^0", "0^1^2^0", "0^1^4^3^0^1"},
    {"3^3", "0^1^7^8", "0^1|7^8", "0^1^1^0", "0^0", "0^1^8"},
    {"3^3", "0^1^2^4", "0^1|2^1|4^1", "0^2^0^0", "0^3^3", "0^1^2"},
};

/// "<" undoes, "?" takes the hint, and any other byte starts on or draws to some point.
void play(unicursal::Puzzle puzzle, std::string_view moves) {
    for (const unsigned char move : moves) {
        if (move == '<') {
            puzzle.undo();
        } else if (move == '?') {
            if (puzzle.guide() == unicursal::Guide::None) puzzle.startHint();
        } else {
            const auto& points = puzzle.level().points;
            // The byte picks an index into the points, not a cell directly: with four points, 'A'
            // (65) gives index 1.
            const int cell = points[move % points.size()];
            // Connecting is tried only when the cell is refused as a start.
            if (!puzzle.start(cell)) puzzle.connect(cell);
        }
    }
    const std::string saved = puzzle.savePosition();
    unicursal::Puzzle resumed(puzzle.level());
    require(static_cast<bool>(resumed.restorePosition(saved)), "any position can be resumed");
    require(resumed.stroke() == puzzle.stroke(), "a resumed position is the saved one");
    if (puzzle.guide() != unicursal::Guide::None) return;
    if (const auto rest = unicursal::finishStroke(puzzle, 20'000)) {
        std::size_t next = 0;
        // An unstarted puzzle needs the first found cell as its start, so 0, 1, 4 becomes
        // start(0), connect(1), connect(4). A stroke already begun connects from index 0 instead.
        if (!puzzle.started() && !rest->empty()) {
            require(puzzle.start(rest->front()), "the search's start is taken");
            next = 1;
        }
        for (; next < rest->size(); ++next) {
            require(puzzle.connect((*rest)[next]).has_value(), "the search's steps are taken");
        }
        require(puzzle.solved(), "the search's steps use every pass");
    }
}

/// One line each for the six texts; then moves.
bool readUnicursalLevel(std::string_view input) {
    // The braced list takes the six lines in order.
    const std::string_view texts[] = {take(input), take(input), take(input), take(input), take(input), take(input)};
    const auto level = unicursal::Level::parse({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    if (level) play(unicursal::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the board and the resume text; then moves.
bool readUnicursalResume(std::string_view input) {
    return readResume<unicursal::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> unicursalReaders() {
    return {{"unicursal_level", readUnicursalLevel}, {"unicursal_resume", readUnicursalResume}};
}

}  // namespace fuzz
