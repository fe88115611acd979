#include "fuzz/support/Reader.h"
#include "games/blocks/rules/Resume.h"

namespace fuzz {
namespace {

using blocks::BoardKind;

constexpr Size kScreen{1080, 1920};
constexpr blocks::LevelRow kRows[] = {
    {BoardKind::Square, "4^3", "0^3^3^2^1^1^3^2^1^1^1^2", "2^1^3"},
    {BoardKind::Hexagon, "5^4", "0^0^2^0^0^2^2^2^1^1^0^1^1^1^3^0^0^0^3^3", "3^1^2"},
    {BoardKind::Triangle, "5^4", "0^1^1^1^0^2^1^1^1^1^2^2^3^3^3^0^2^2^3^0", "2^3^1"},
    {BoardKind::TwoLayer, "3^3", "1^3^3^1^1^3^1^1^3", "1^4^2^3", "2^2^2^4^4^2^4^4^2"},
};

/// "<" undoes, "?" takes a hint, and any other byte lays some piece in or beside its place.
void play(blocks::Puzzle puzzle, const blocks::Layout& layout, std::string_view moves) {
    for (const unsigned char move : moves) {
        const blocks::PieceId piece = move / 16 % puzzle.level().pieceCount();
        if (move == '<') {
            puzzle.runRollBack();
        } else if (move == '?') {
            if (const auto hint = puzzle.nextHint()) puzzle.layHint(*hint);
        } else if (puzzle.lift(piece)) {
            puzzle.drop(piece, {move % 4 - 1, move / 4 % 4 - 1});
        }
    }

    const std::string saved = savePosition(puzzle, layout);
    const Result<blocks::Puzzle> resumed = restorePosition(saved, layout);
    require(puzzle.solved() || (resumed && savePosition(*resumed, layout) == saved), "any position can be resumed");
    while (const auto hint = puzzle.nextHint()) puzzle.layHint(*hint);
    require(puzzle.solved(), "the hints solve any position");
}

/// One line each for the kind of board, the size, the cells, the tray and the second layer; then moves.
bool readBlocksLevel(std::string_view input) {
    const auto level = blocks::Level::parse(
        {kRows[takeChoice(input, std::size(kRows))].kind, take(input), take(input), take(input), take(input)});
    if (level) play(blocks::Puzzle(*level), blocks::Layout(*level, kScreen), input);
    return static_cast<bool>(level);
}

/// One line each for the kind of board and the resume text; then moves.
bool readBlocksResume(std::string_view input) {
    const blocks::Level level = *blocks::Level::parse(kRows[takeChoice(input, std::size(kRows))]);
    const blocks::Layout layout(level, kScreen);
    const Result<blocks::Puzzle> puzzle = restorePosition(take(input), layout);
    if (puzzle) play(*puzzle, layout, input);
    return static_cast<bool>(puzzle);
}

}  // namespace

std::vector<Reader> blocksReaders() {
    return {{"blocks_level", readBlocksLevel}, {"blocks_resume", readBlocksResume}};
}

}  // namespace fuzz
