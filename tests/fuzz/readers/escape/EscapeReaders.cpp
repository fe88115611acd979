#include "fuzz/support/Reader.h"
#include "games/sliding/rules/Escape.h"
#include "games/sliding/rules/HintMark.h"
#include "games/sliding/solvers/EscapeSolver.h"

namespace fuzz {
namespace {

// The key, a block across its way, a bar on the bottom row and a tall block at the right.
constexpr sliding::EscapeRow kRow{6, "18^15^0^23", "1^0^1^0", "2^2^3^3", "1^0^0^0"};

/// Each byte slides some block by some cells; then the solver's steps must bring the key out.
void play(sliding::Escape game, std::string_view moves) {
    const int id = 4;
    for (const unsigned char move : moves) {
        const int block = move % static_cast<int>(game.blocks().size());
        const sliding::FreeRun run = game.freeRun(block);
        const int moved = game.slide(block, move / 16 % 7 - 3);
        require(moved >= -run.back && moved <= run.forward, "a slide stays within the block's free run");
    }
    sliding::Escape resumed(game.level());
    require(static_cast<bool>(resumed.restore(game.resumeText(id), id)), "every position can be resumed");
    require(resumed.solverText() == game.solverText(), "a resumed position is the same");

    const sliding::Solve solve(sliding::Board(game.solverText(), game.side()), {}, {.boards = 20'000});
    if (!solve.found || solve.actions.empty()) return;
    std::vector<sliding::Slide> slides;
    for (const sliding::SlideAction& action : solve.actions) slides.push_back({action.letter, action.distance});
    slides.pop_back();
    for (const sliding::HintStep& step : game.hintSteps(slides)) {
        require(game.slide(step.block, step.cells) == step.cells, "each of the solver's steps can be played");
    }
    require(game.escape(), "after the solver's steps the key can leave");
}

/// One line each for the side, the first cells, the axes, the lengths and the keys; then slides.
bool readEscapeLevel(std::string_view input) {
    int side = 0;
    for (const char digit : take(input).substr(0, 2)) side = side * 10 + (digit - '0') % 10;
    const std::string_view cells = take(input);
    const std::string_view horizontal = take(input);
    const std::string_view lengths = take(input);
    const std::string_view keys = take(input);
    const auto level = sliding::EscapeLevel::parse({side, cells, horizontal, lengths, keys});
    if (level) play(sliding::Escape(*level), input);
    return static_cast<bool>(level);
}

/// One line of resume text; then slides.
bool readEscapeResume(std::string_view input) {
    sliding::Escape game(*sliding::EscapeLevel::parse(kRow));
    const std::string before = game.solverText();
    const bool taken = static_cast<bool>(game.restore(sliding::splitHintMark(take(input)).position, 4));
    if (!taken) require(game.solverText() == before, "a refused resume text changes nothing");
    play(game, input);
    return taken;
}

}  // namespace

std::vector<Reader> escapeReaders() {
    return {{"escape_level", readEscapeLevel}, {"escape_resume", readEscapeResume}};
}

}  // namespace fuzz
