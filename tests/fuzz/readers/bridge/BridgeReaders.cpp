#include "base/NumberList.h"
#include "fuzz/support/Reader.h"
#include "games/bridge/rules/Puzzle.h"

namespace fuzz {
namespace {

constexpr bridge::LevelRow kRows[] = {
    {3, "0^1|2^2|8^1", "0^2|2^8", "1^1"},
    {5, "6^1|8^3|18^2", "6^8|8^18", "1^2"},
    {5, "0^2|2^2|10^2|12^4|14^1|22^1", "0^2|0^10|2^12|10^12|12^14|12^22", "1^1^1^1^1^1"},
};

/// Each byte moves: "<" takes a bridge off the line that it names next, "?" lays a hint, and any other byte drags
/// from some island some way.
void play(bridge::Puzzle puzzle, std::string_view moves) {
    const bridge::Level& level = puzzle.level();
    const bridge::Board board(level.side);
    Random random(3);
    for (std::size_t at = 0; at < moves.size(); ++at) {
        const auto move = static_cast<unsigned char>(moves[at]);
        if (move == '<' && at + 1 < moves.size()) {
            puzzle.takeOne(static_cast<unsigned char>(moves[++at]) % static_cast<int>(level.lines.size()));
        } else if (move == '?') {
            if (const auto hint = puzzle.nextHint(random)) puzzle.layHint(*hint);
        } else {
            const int island = move % static_cast<int>(level.islands.size());
            const auto towards = bridge::kDirections[(move / 64) % 4];
            const int other = level.neighbour(island, towards);
            if (other < 0) continue;
            const bridge::Island& to = level.islands[other];
            const bridge::Drag drag = puzzle.drag(board, island, board.centre(to.row, to.column));
            if (drag.direction == towards) puzzle.add(*level.lineBetween(island, other));
        }
    }
    for (int line = 0; line < std::ssize(level.lines); ++line) {
        for (const int other : level.crossings[line]) {
            require(puzzle.bridges(line) == 0 || puzzle.bridges(other) == 0, "no two bridges cross");
        }
    }
    const std::string saved = puzzle.savePosition();
    bridge::Puzzle resumed(level);
    const bool restored = static_cast<bool>(resumed.restorePosition(saved));
    require(puzzle.solved() != restored, "every position but a solved one can be resumed");
    require(!restored || resumed.savePosition() == saved, "a resumed position is the saved one");
    for (int hint = 0; hint <= std::ssize(level.lines) && !puzzle.solved(); ++hint) {
        if (const auto next = puzzle.nextHint(random)) puzzle.layHint(*next);
    }
    require(puzzle.solved(), "the hints solve any position");
}

/// One line each for the side, the islands, the solution's pairs and their counts; then moves.
bool readBridgeLevel(std::string_view input) {
    const auto side = parseNumber(take(input));
    if (!side) return false;
    const auto level = bridge::Level::parse({*side, take(input), take(input), take(input)});
    if (level) play(bridge::Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// One line each for the board and the resume text; then moves.
bool readBridgeResume(std::string_view input) {
    return readResume<bridge::Level>(input, kRows, play);
}

}  // namespace

std::vector<Reader> bridgeReaders() {
    return {{"bridge_level", readBridgeLevel}, {"bridge_resume", readBridgeResume}};
}

}  // namespace fuzz
