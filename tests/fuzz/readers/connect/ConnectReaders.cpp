/*
 * Draws on connect boards as a finger would, driven by arbitrary bytes. One reader takes the level
 * itself from the input, the other a resume file for a fixed board, and both pass the rest to
 * play. There the bytes become touches, moves, undos and hints, after which the position must
 * survive a save and restore and be solvable by its hints. play changes the caller's puzzle, so
 * the readers settle their own checks before calling it.
 */
#include "core/store/CCMyUserDefault.h"
#include "engine/files/Files.h"
#include "frame/rules/ResumeFile.h"
#include "fuzz/support/Reader.h"
#include "games/connect/rules/Puzzle.h"

namespace fuzz {
namespace {

using flow::BoardKind;

// readConnectLevel borrows only the kind of a row, while readConnectResume parses the row whole
// and dereferences the result, so each row must be a valid level.
constexpr flow::LevelRow kRows[] = {
    {BoardKind::Square, "5", "8^11|1^17|2^24|20^0", "8^13^18^23^22^21^16^11|2^3^4^9^14^19^24|1^6^7^12^17|20^15^10^5^0"},
    {BoardKind::Bridge, "5", "24^10|18^16|4^19|8^0|13^3",
     "24^23^22^21^20^15^10|13^12^11^6^1^2^3|8^7^6^5^0|4^9^14^19|18^17^16", "6"},
    {BoardKind::Hexagon, "5^5", "2^22|5^15|0^20|18^3|24^4",
     "0^1^6^11^16^20|2^7^12^17^22|24^19^14^9^4|18^13^8^3|5^10^15"},
    {BoardKind::Cube, "3", "5^21|13^0|16^24|10^20",
     "16^15^8^7^19^22^25^24|10^11^14^17^26^23^20|5^4^3^6^18^21|13^12^9^2^1^0"},
    {BoardKind::Warps, "5", "12^22|21^24|0^10|1^20", "21^16^11^6^7^8^13^18^23^24|1^2^3^4^9^14^19^15^20|12^17^22|0^5^10",
     "15^19"},
};

// Takes the input by reference: the choice is used up, and the caller's next take starts behind
// it.
const flow::LevelRow& takeRow(std::string_view& input) {
    return kRows[takeChoice(input, std::size(kRows))];
}

/// A blank lifts the finger, "<" undoes, "?" takes a hint, and any other byte puts the finger somewhere.
void play(flow::Puzzle& puzzle, std::string_view moves) {
    const flow::Board& board = puzzle.board();
    for (const unsigned char move : moves) {
        // Numbers the nodes first and the warp cells after them: with 25 nodes and 2 warp cells,
        // byte 53 gives 53 % 27 = 26, which is warp cell 1.
        const int spot = move % (board.nodeCount() + static_cast<int>(board.warpCells().size()));
        const flow::Target target =
            spot < board.nodeCount() ? flow::Target{spot} : flow::Target::ofWarpCell(board, spot - board.nodeCount());
        if (move == ' ') {
            puzzle.lift();
        } else if (move == '<') {
            puzzle.runRollBack();
        } else if (move == '?') {
            // When no hint is left, hint 0 is laid, so laying a hint has to work at any time.
            puzzle.layHint(puzzle.nextHint().value_or(0));
        } else if (puzzle.isDrawing()) {
            // The same byte continues a line or starts one, depending on whether the finger is
            // down.
            puzzle.moveTo(target);
        } else {
            puzzle.touchDown(target);
        }
    }
    // The moves may stop in the middle of a line; lifting ends the drawing before the position is
    // saved.
    puzzle.lift();

    flow::Puzzle resumed(puzzle.level());
    require(resumed.restore(puzzle.save()) && resumed.save() == puzzle.save(), "any position can be resumed");
    // Lays every line of the answer over whatever was drawn, without asking nextHint which are
    // missing.
    for (int index = 0; index < std::ssize(puzzle.level().answer); ++index) puzzle.layHint(index);
    require(puzzle.paths().solved(), "the hints solve any position");
}

/// One line each for the kind of board, the size, the dots, the answer and the extras; then moves.
bool readConnectLevel(std::string_view input) {
    const auto level = flow::Level::parse({takeRow(input).kind, take(input), take(input), take(input), take(input)});
    if (!level) return false;
    flow::Puzzle puzzle(*level);
    play(puzzle, input);
    return true;
}

/// One line each for the kind of board and the resume file of level 7; then moves.
bool readConnectResume(std::string_view input) {
    flow::Puzzle puzzle(*flow::Level::parse(takeRow(input)));
    // Only one line goes into the file; what follows it stays in input as the moves.
    place(core::kResumeFileName, take(input));
    const bool restored = frame::ResumeFile(engine::files::writablePath()).restore(7, '|', [&](std::string_view text) {
        return puzzle.restore(text);
    });
    // Has to come before play, which draws on this same puzzle.
    require(restored || puzzle.paths() == puzzle.level().blank(), "a refused line leaves the board alone");
    play(puzzle, input);
    return restored;
}

}  // namespace

std::vector<Reader> connectReaders() {
    return {{"connect_level", readConnectLevel}, {"connect_resume", readConnectResume}};
}

}  // namespace fuzz
