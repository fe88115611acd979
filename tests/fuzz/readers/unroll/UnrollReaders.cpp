#include "base/NumberList.h"
#include "fuzz/support/Reader.h"
#include "games/unroll/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr unroll::LevelRow kRows[] = {
    {4, "13^9^5^1^2^3^4", "3", "4^99^2^73^1^2^0^3^99^1^5^6^74^0^1^2"},
    {3, "1^4^5^2^3", "", "72^4^73^5^3^99^5^6^6"},
};

/// "<" undoes, "?" takes the hint, and any other byte slides some cell some way.
void play(unroll::Puzzle puzzle, std::string_view moves) {
    for (const unsigned char move : moves) {
        if (move == '<') {
            puzzle.undo();
        } else if (move == '?') {
            if (const auto hint = puzzle.nextHint()) puzzle.layHint(*hint);
        } else {
            puzzle.move({move % puzzle.level().cellCount(), unroll::kSides[(move / 64) % 4]});
        }
    }
    const std::string saved = puzzle.savePosition();
    unroll::Puzzle resumed(puzzle.level());
    require(static_cast<bool>(resumed.restorePosition(saved)), "any position can be resumed");
    require(resumed.savePosition() == saved, "a resumed position is the saved one");
    require(resumed.solved() == puzzle.solved(), "a resumed position is solved when the saved one is");
    if (const auto slides = unroll::findSlides(puzzle, 20'000)) {
        for (const unroll::Move slide : *slides) require(puzzle.move(slide), "the search's slides are allowed");
        require(puzzle.solved(), "the search's slides bring the ball home");
    }
}

/// One line each for the side, the track, the fixed cells and the kinds; then moves.
bool readUnrollLevel(std::string_view input) {
    const auto side = parseNumber(take(input));
    if (!side) return false;
    const auto level = unroll::Level::parse({*side, take(input), take(input), take(input)});
    if (level) play(unroll::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the board and the resume text; then moves.
bool readUnrollResume(std::string_view input) {
    return readResume<unroll::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> unrollReaders() {
    return {{"unroll_level", readUnrollLevel}, {"unroll_resume", readUnrollResume}};
}

}  // namespace fuzz
