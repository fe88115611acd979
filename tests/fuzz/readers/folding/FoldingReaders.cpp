#include "fuzz/support/Reader.h"
#include "games/folding/rules/Puzzle.h"

namespace fuzz {
namespace {

/// Each byte folds some piece some way; folds only ever cover free board cells.
void play(folding::Puzzle puzzle, std::string_view moves) {
    const folding::Level& level = puzzle.level();
    const int pieces = static_cast<int>(level.pieces.size());
    for (const unsigned char move : moves) {
        const int piece = (move >> 2) % pieces;
        const folding::Fold fold = folding::kFolds[move & 3];
        const bool allowed = puzzle.canFold(piece, fold);
        const auto taken = puzzle.fold(piece, fold);
        require(allowed == taken.has_value(), "a fold is taken exactly when it is allowed");
        if (!taken) continue;
        for (const int cell : taken->cells) {
            require(level.values[cell] != 0 && puzzle.ownerOf(cell) == piece,
                    "a fold covers board cells for its piece");
        }
    }
    folding::Puzzle fresh(level);
    const auto answer = folding::answerFolds(level);
    require(answer.has_value(), "a level that reads has an answer");
    for (const auto& [piece, fold] : *answer) require(fresh.fold(piece, fold).has_value(), "the answer folds");
    require(fresh.solved(), "the answer covers the board");
}

/// One line each for the size, the cells and the pieces; then moves.
bool readFoldingLevel(std::string_view input) {
    const auto level = folding::Level::parse({take(input), take(input), take(input)});
    if (level) play(folding::Puzzle(*level), input);
    return static_cast<bool>(level);
}

}  // namespace

std::vector<Reader> foldingReaders() {
    return {{"folding_level", readFoldingLevel}};
}

}  // namespace fuzz
