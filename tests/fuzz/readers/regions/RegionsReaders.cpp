#include "fuzz/support/Reader.h"
#include "games/regions/rules/Chains.h"
#include "games/regions/rules/Painting.h"

namespace fuzz {
namespace {

using regions::ChainLevel;
using regions::Chains;
using regions::Painting;
using regions::PaintLevel;

constexpr regions::PaintRow kPainting{"3^3", "0^8^4", "3^3^3", "0^1^2|6^7^8|3^4^5"};
constexpr regions::ChainRow kChains{"3^3", "3^3^3", "0^2^4", "0^3^6|2^5^8|4^1|4^7"};
constexpr int kLevelId = 7;

/// Each byte drags from one cell to another, as a finger does, erases one, or takes a hint; then the position must
/// come back as it was.
void paint(Painting painting, std::string_view moves) {
    const int cells = painting.grid().cellCount();
    Random random(1);
    for (const unsigned char move : moves) {
        const int from = move % cells;
        if (move == '?') {
            if (const int region = painting.pickHint(random); region >= 0) painting.layHint(region);
        } else if (move % 5 == 0) {
            if (painting.canStartAt(from)) painting.erase(from);
        } else if (painting.canStartAt(from)) {
            painting.paint((move * 7 + 3) % cells, painting.colourOf(from));
        }
    }
    const std::string saved = painting.save(kLevelId);
    const auto resumed = Painting::restore(painting.level(), kLevelId, saved);
    require(painting.solved() || (resumed && resumed->save(kLevelId) == saved), "any position can be resumed");
    while (!painting.solved()) {
        const int region = painting.pickHint(random);
        require(region >= 0, "an unsolved board has a hint");
        painting.layHint(region);
    }
}

/// Each byte presses, drags to a cell, lifts or takes a hint; then the position must come back as it was.
void draw(Chains chains, std::string_view moves) {
    const regions::Grid& grid = chains.grid();
    Random random(1);
    for (const unsigned char move : moves) {
        const int cell = move % grid.cellCount();
        if (move == '?') {
            if (const int group = chains.pickHint(random); group >= 0) chains.layHint(group);
        } else if (move / 64 == 0) {
            chains.press(cell);
        } else if (move / 64 == 3) {
            chains.lift();
        } else {
            chains.drag(grid.columnOf(cell), grid.rowOf(cell));
        }
    }
    chains.lift();
    const std::string saved = chains.save(kLevelId);
    const auto resumed = Chains::restore(chains.level(), kLevelId, saved);
    require(chains.solved() || (resumed && resumed->save(kLevelId) == saved), "any position can be resumed");
    while (!chains.solved()) {
        const int group = chains.pickHint(random);
        require(group >= 0, "an unsolved board has a hint");
        chains.layHint(group);
    }
}

/// One line each for the size, the clue cells, the clue ids and the answer; then moves.
bool readPaintLevel(std::string_view input) {
    const auto level = PaintLevel::parse({take(input), take(input), take(input), take(input)});
    if (level) paint(Painting(*level), input);
    return static_cast<bool>(level);
}

/// A resume line of a small level; then moves.
bool readPaintResume(std::string_view input) {
    const PaintLevel level = *PaintLevel::parse(kPainting);
    const auto painting = Painting::restore(level, kLevelId, take(input));
    if (painting) paint(*painting, input);
    return static_cast<bool>(painting);
}

/// One line each for the size, the values, the cells and the arms; then moves.
bool readChainLevel(std::string_view input) {
    const auto level = ChainLevel::parse({take(input), take(input), take(input), take(input)});
    if (level) draw(Chains(*level), input);
    return static_cast<bool>(level);
}

bool readChainResume(std::string_view input) {
    const ChainLevel level = *ChainLevel::parse(kChains);
    const auto chains = Chains::restore(level, kLevelId, take(input));
    if (chains) draw(*chains, input);
    return static_cast<bool>(chains);
}

}  // namespace

std::vector<Reader> regionsReaders() {
    return {{"regions_paint_level", readPaintLevel},
            {"regions_paint_resume", readPaintResume},
            {"regions_chain_level", readChainLevel},
            {"regions_chain_resume", readChainResume}};
}

}  // namespace fuzz
