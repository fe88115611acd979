#include "fuzz/support/Reader.h"
#include "games/sliding/rules/HintMark.h"
#include "games/sliding/rules/Sokoban.h"
#include "games/sliding/solvers/SokobanSolver.h"

namespace fuzz {
namespace {

// A room of three by two inside its ring, with two crates and their goals.
constexpr sliding::SokobanRow kRow{"5^4", "0^0^0^0^0^0^1^1^1^0^0^1^1^1^0^0^0^0^0^0", "7^12", "8^13", 6, "urldr"};

/// "<" undoes, "!" starts again, and any other byte is a swipe.
void play(sliding::Sokoban game, std::string_view moves) {
    const int id = 3;
    for (const unsigned char move : moves) {
        if (move == '<') {
            game.undo();
        } else if (move == '!') {
            game.reset();
        } else {
            game.move(static_cast<sliding::Direction>(move % 4));
        }
        require(game.boxAt(game.hero()) < 0, "the hero never stands on a crate");
    }
    sliding::Sokoban resumed(game.level());
    const bool taken = static_cast<bool>(resumed.restore(game.resumeText(id), id));
    require(taken != game.solved(), "every position but a solved one can be resumed");
    if (taken) require(resumed.mapText() == game.mapText(), "a resumed position is the same");

    // The solver only on small boards, so that every input stays quick.
    if (game.boxes().size() > 3 || game.level().cellCount() > 100) return;
    std::string letters;
    const sliding::Sokoban& board = game;
    const bool solved =
        sliding::startSolve(board.mapText(), board.level().columnOf(board.hero()), board.heroRowFromTop(),
                            board.level().columns, board.level().rows, letters, {});
    if (solved) {
        require(sliding::checkSolution(board.mapText(), board.level().columnOf(board.hero()), board.heroRowFromTop(),
                                       board.level().columns, board.level().rows, letters),
                "the solver's answer plays");
    }
}

/// One line each for the size, the cells, the crates, the goals, the hero and the solution; then moves.
bool readSokobanLevel(std::string_view input) {
    const std::string_view size = take(input);
    const std::string_view cells = take(input);
    const std::string_view boxes = take(input);
    const std::string_view goals = take(input);
    const std::string_view hero = take(input);
    const std::string_view solution = take(input);
    int heroCell = 0;
    for (const char digit : hero.substr(0, 4)) heroCell = heroCell * 10 + (digit - '0') % 10;
    const auto level = sliding::SokobanLevel::parse({size, cells, boxes, goals, heroCell, solution});
    if (level) play(sliding::Sokoban(*level), input);
    return static_cast<bool>(level);
}

/// One line of resume text; then moves.
bool readSokobanResume(std::string_view input) {
    sliding::Sokoban game(*sliding::SokobanLevel::parse(kRow));
    const std::string before = game.mapText();
    const bool taken = static_cast<bool>(game.restore(sliding::splitHintMark(take(input)).position, 3));
    if (!taken) require(game.mapText() == before, "a refused resume text changes nothing");
    play(game, input);
    return taken;
}

}  // namespace

std::vector<Reader> sokobanReaders() {
    return {{"sokoban_level", readSokobanLevel}, {"sokoban_resume", readSokobanResume}};
}

}  // namespace fuzz
