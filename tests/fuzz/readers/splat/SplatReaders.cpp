#include "fuzz/support/Reader.h"
#include "games/splat/rules/Puzzle.h"
#include "games/splat/rules/Search.h"

namespace fuzz {
namespace {

/// "?" starts again, and any other byte rolls some way; then the rest of the maze is searched for and rolled.
void play(splat::Puzzle puzzle, std::string_view moves) {
    constexpr splat::Direction kWays[] = {splat::Direction::Down, splat::Direction::Left, splat::Direction::Up,
                                          splat::Direction::Right};
    for (const unsigned char move : moves) {
        if (move == '?') {
            puzzle.restart();
            continue;
        }
        const int before = puzzle.unpainted();
        const splat::Roll roll = puzzle.roll(kWays[move % 4]);
        require(puzzle.unpainted() <= before, "a roll never unpaints");
        for (const int cell : roll.path) require(puzzle.isPainted(cell), "a roll paints what it enters");
        require(puzzle.level().isFloor(puzzle.ball()), "the ball stays on the floor");
    }
    // The stored answer paints all from the start, which the level's reading has proven.
    splat::Puzzle fresh(puzzle.level());
    for (int roll = 0; const auto way = fresh.answerRoll(roll); ++roll) fresh.roll(*way);
    require(fresh.solved(), "the answer paints all");
    if (const auto rest = splat::someRolls(puzzle, 50, 200)) {
        for (const splat::Direction way : *rest) puzzle.roll(way);
        require(puzzle.solved(), "the rolls found paint what is left");
    }
}

/// One line each for the size, the cells, the start and the answer's stops; then moves.
bool readSplatLevel(std::string_view input) {
    const auto level = splat::Level::parse({take(input), take(input), take(input), take(input)});
    if (level) play(splat::Puzzle(*level), input);
    return static_cast<bool>(level);
}

}  // namespace

std::vector<Reader> splatReaders() {
    return {{"splat_level", readSplatLevel}};
}

}  // namespace fuzz
