/*
 * Fuzzes the weave rules for three variants, with a whole level or with a resume text for a fixed
 * row. Both readers hand the remaining bytes to play, which requires refused drops to change
 * nothing and a savable, unsolved position to survive resuming. Where a hint is already guiding or
 * nothing guides yet, play then follows the guidance until the puzzle is solved.
 */
#include "fuzz/support/Reader.h"
#include "games/weave/rules/Puzzle.h"

namespace fuzz {
namespace {

using weave::Level;
using weave::LevelRow;
using weave::Puzzle;
using weave::Variant;

// The resume reader uses one index for this array and kRows, so both need the same order and
// length.
constexpr Variant kVariants[] = {Variant::Plain, Variant::Mirror, Variant::Two};

/// A level of each variant, for the resume reader.
const LevelRow kRows[] = {
    {.size = 3, .start = "0^2", .target = "4^0|4^2", .steps = "0^2^4"},
    {.size = 3, .start = "0^1", .secondStart = "6^7", .target = "4^0|4^1", .secondTarget = "4^6|4^7", .steps = "0^1^4"},
    {.size = 4,
     .start = "0^3",
     .secondStart = "12^15",
     .target = "5^0|5^3",
     .secondTarget = "9^12|9^15",
     .steps = "0^3^5",
     .secondSteps = "12^15^9"},
};

/// The guidance of a hint, followed to its end.
void followGuidance(Puzzle& puzzle) {
    // The limit of 64 turns, switches included, makes guidance that never finishes fail the last
    // check instead of looping forever.
    for (int turn = 0; turn < 64 && !puzzle.solved(); ++turn) {
        if (puzzle.awaitingSwitch()) {
            require(puzzle.switchRope(), "the guidance may switch ropes");
            continue;
        }
        const auto step = puzzle.guideStep();
        require(step.has_value(), "the guidance has a step until it solves");
        // A step names its segment by two ends, while drop wants a line index, so the index is
        // looked up for the active rope on each turn.
        const int line = puzzle.lineOf(step->a, step->b, puzzle.activeRope());
        require(puzzle.drop(line, step->peg) == weave::Refusal::None, "a guided step is taken");
    }
    require(puzzle.solved(), "the guidance solves");
}

/// "<" undoes, "~" switches ropes, "?" takes a hint; any other byte pulls some segment over some peg.
void play(Puzzle puzzle, std::string_view moves) {
    for (const unsigned char move : moves) {
        // Counted anew for each byte, since earlier moves may have changed the lines; the test for
        // more than zero below also protects the modulo.
        const int lines = static_cast<int>(puzzle.position().lines.size());
        if (move == '<') {
            puzzle.undo();
        } else if (move == '~') {
            puzzle.switchRope();
        } else if (move == '?') {
            puzzle.startHint();
        } else if (lines > 0) {
            const Puzzle before = puzzle;
            const int area = puzzle.size() * puzzle.size();
            if (puzzle.drop(move % lines, move / 8 % area) != weave::Refusal::None) {
                require(puzzle.position() == before.position(), "a refused drop changes nothing");
            }
        }
    }
    if (!puzzle.solved() && puzzle.savable()) {
        const std::string saved = puzzle.resume();
        Puzzle resumed(puzzle.level());
        require(static_cast<bool>(resumed.restore(saved)) && resumed.resume() == saved, "any position can be resumed");
    }
    // Guidance that did not come from a hint is not followed, so such a position ends here.
    if (puzzle.solved() || (puzzle.guided() && !puzzle.hinted())) return;
    if (!puzzle.guided()) require(puzzle.startHint(), "a hint is given when nothing guides");
    followGuidance(puzzle);
}

/// One line each for the variant, the size and the six texts of a row; then moves.
bool readWeaveLevel(std::string_view input) {
    const Variant variant = kVariants[takeChoice(input, std::size(kVariants))];
    const auto size = take(input);
    // Only the first character counts: "4" gives 4, "12" gives 1 and an empty line gives 0. Other
    // characters give odd sizes, which are left to parse.
    LevelRow row{.size = size.empty() ? 0 : size[0] - '0'};
    row.start = take(input);
    row.secondStart = take(input);
    row.target = take(input);
    row.secondTarget = take(input);
    row.steps = take(input);
    row.secondSteps = take(input);
    const auto level = Level::parse(variant, row);
    if (level) play(Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the variant and the resume text; then moves.
bool readWeaveResume(std::string_view input) {
    const std::size_t choice = takeChoice(input, std::size(kVariants));
    // The parse result is dereferenced unchecked, so each row must stay valid for the variant at
    // its index.
    Puzzle puzzle(*Level::parse(kVariants[choice], kRows[choice]));
    const Puzzle before = puzzle;
    const Status restored = puzzle.restore(take(input));
    if (!restored) require(puzzle.position() == before.position(), "a refused resume text changes nothing");
    if (restored) play(puzzle, input);
    return static_cast<bool>(restored);
}

}  // namespace

std::vector<Reader> weaveReaders() {
    return {{"weave_level", readWeaveLevel}, {"weave_resume", readWeaveResume}};
}

}  // namespace fuzz
