/*
 * Registers the pictures of the pipes puzzle: its lesson, boards partly solved, a warning and the
 * help page. All turning is done by taps on cells through `tapCell`, with the puzzle's state read
 * again after each to see whether the piece has come round. For the warning, `boardShowing` first
 * searches trial copies of the puzzle for a fitting board, and `warning` then taps the real one
 * into that shape.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/pipes/PipesLayer.h"

namespace drive {
namespace {

PipesLayer* openLevel(Driver& driver, int mode, int package, int index) {
    // The puzzle is asked for only once the level has opened. Null also covers a puzzle of another
    // class.
    return driver.level("PLUMBER", mode, package, index) ? dynamic_cast<PipesLayer*>(driver.puzzle()) : nullptr;
}

void tapCell(Driver& driver, PipesLayer& screen, int cell) {
    driver.tap(screen.toWorld(screen.centreOf(cell)));
    // Lets the turn finish before the caller reads the rotation again.
    driver.wait(0.4f);
}

/// The tutorial after its first tap.
void lesson(Driver& driver) {
    PipesLayer* screen = openLevel(driver, kClassicMode, 0, 0);
    // Without a screen, or when the tutorial names no cell, nothing is tapped.
    if (const auto cell = screen ? screen->puzzle().tutorialCell(0) : std::nullopt) tapCell(driver, *screen, *cell);
}

/// A hint, then a few pieces turned into place by hand, so that some water runs.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        PipesLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        screen->showHint();
        driver.wait(0.4f);
        const pipes::Level& level = screen->puzzle().level();
        // Every second turnable piece is put right, at places 0, 2, 4 and so on, which leaves the
        // rest for the picture to show unsolved.
        for (std::size_t place = 0; place < level.turnable.size(); place += 2) {
            const int piece = level.turnable[place];
            // Three taps reach any of the four rotations, so the limit ends the loop even if the
            // answer never comes up.
            for (int turns = 0; turns < 3 && screen->puzzle().rotation(piece) != level.pieces[piece].answer; ++turns) {
                if (!screen->puzzle().canTap(level.pieces[piece].cell)) break;
                tapCell(driver, *screen, level.pieces[piece].cell);
            }
        }
    };
}

/// The rotations, turned from the answer at one or two pieces, at which the board shows a verdict, if any.
std::optional<pipes::Puzzle> boardShowing(const pipes::Level& level, pipes::Verdict wanted) {
    const std::vector<int>& turnable = level.turnable;
    for (std::size_t a = 0; a < turnable.size(); ++a) {
        // Starting at `a` itself covers the boards with a single piece turned.
        for (std::size_t b = a; b < turnable.size(); ++b) {
            // One number holds both turns, in base 4: 6 turns `a` by 6 % 4 = 2 and `b` by 6 / 4 =
            // 1. It starts at 1, because 0 would leave the answer as it is.
            for (int turns = 1; turns < 16; ++turns) {
                // A fresh puzzle for each trial, so that no turn is carried over from the one
                // before.
                pipes::Puzzle trial(level);
                trial.showAnswer();
                trial.setRotation(turnable[a], level.pieces[turnable[a]].answer + turns % 4);
                if (b != a) trial.setRotation(turnable[b], level.pieces[turnable[b]].answer + turns / 4);
                if (trial.flood().verdict == wanted) return trial;
            }
        }
    }
    return std::nullopt;
}

/// Every piece in its place but one or two, turned so that the board shows the warning.
auto warning(int mode, int package, int index, pipes::Verdict wanted) {
    return [=](Driver& driver) {
        PipesLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        const pipes::Level& level = screen->puzzle().level();
        // The search works on its own copies. If no board gives the verdict, the one on the screen
        // is left as it opened.
        const std::optional<pipes::Puzzle> target = boardShowing(level, wanted);
        if (!target) return;
        for (int cell = 0; cell < level.cellCount(); ++cell) {
            const auto& pieces = level.piecesOf[cell];
            // Cells without a piece, or whose first piece does not turn, have nothing to bring
            // round.
            if (pieces.empty() || !level.pieces[pieces.front()].turns()) continue;
            // The goal is the rotation in `target`, not the answer, so the one or two wrong pieces
            // are tapped into their wrong places as well.
            for (int taps = 0;
                 taps < 4 && screen->puzzle().rotation(pieces.front()) != target->rotation(pieces.front()); ++taps) {
                tapCell(driver, *screen, cell);
            }
        }
    };
}

const ScreenList kScreens{
    {"pipes-lesson", lesson},
    {"pipes-classic", halfSolved(kClassicMode, 5, 20)},
    {"pipes-mixes", halfSolved(kClassicMode, 4, 30)},
    {"pipes-network", halfSolved(kExtensionMode, 3, 120), 2},
    {"pipes-bad-link", warning(kClassicMode, 6, 30, pipes::Verdict::BadLink), 2.5f},
    {"pipes-help", helpPageOf("PLUMBER", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
