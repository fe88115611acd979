/*
 * Holds the saved runs of three small games to the same promises: a refused text leaves the game
 * as it was, and a restored one can be played and saved again. take() yields the text to restore,
 * and the bytes that remain are the moves. The result tells whether the text was accepted.
 */
#include "base/Random.h"
#include "fuzz/readers/Readers.h"
#include "minigames/blocks/rules/Game.h"
#include "minigames/slices/rules/Slices.h"

namespace fuzz {
namespace {

/// A restored run saves as it was read, and plays on with the rest of the input: each byte drops some piece at some
/// corner; every run that is not over still saves and restores whole.
template <class G>
bool readBlocksRun(G game, std::string_view input) {
    const std::string_view text = take(input);
    const std::string before = game.saveText();
    if (!game.restore(text)) {
        require(game.saveText() == before, "a refused run changes nothing");
        return false;
    }
    require(game.canGoOn(), "a restored run can be played");
    int clock = 0;
    for (const unsigned char move : input) {
        // One byte gives the slot and both coordinates: 100 is slot 1 at corner {3, 3}. A byte is
        // at most 255, so the second coordinate ends at 8.
        const int slot = move % 3;
        const minigames::blocks::Spot corner{move / 3 % 10, move / 30 % 10};
        if (!game.canDrop(slot, corner)) continue;
        // The clock moves only with a drop that is made, so times rise and are the same for the
        // same input.
        const minigames::blocks::Drop drop = game.drop(slot, corner, clock += 97);
        require(game.score() <= G::kMaxScore, "the score stays in range");
        if (drop.over) break;
        // Restoring goes into a copy, so the game that is played on stays as it is.
        G again = game;
        require(again.restore(game.saveText()) && again.saveText() == game.saveText(), "a run in play restores");
    }
    return true;
}

bool read1010Run(std::string_view input) {
    return readBlocksRun(minigames::blocks::PlainGame(), input);
}

bool read1010ColorRun(std::string_view input) {
    return readBlocksRun(minigames::blocks::ColorGame(0), input);
}

bool readSlicesRun(std::string_view input) {
    minigames::slices::Game game{Random(1)};
    const std::string before = game.saveText();
    if (!game.restore(take(input))) {
        require(game.saveText() == before, "a refused run changes nothing");
        return false;
    }
    require(game.canGoOn(), "a restored run can be played");
    for (const unsigned char move : input) {
        const minigames::slices::Move tapped = game.tap(move % 6);
        if (tapped.over) break;
        // Another seed than the game's, so a match has to come from the restored text and not from
        // equal random draws.
        minigames::slices::Game again{Random(2)};
        require(again.restore(game.saveText()) && again.saveText() == game.saveText(), "a run in play restores");
    }
    return true;
}

}  // namespace

std::vector<Reader> miniGameReaders() {
    return {{"minigame_1010_run", read1010Run},
            {"minigame_1010color_run", read1010ColorRun},
            {"minigame_slices_run", readSlicesRun}};
}

}  // namespace fuzz
