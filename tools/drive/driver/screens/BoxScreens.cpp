#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/box/BoxLayer.h"

namespace drive {
namespace {

constexpr char kGame[] = "VEDIRIZ";

/// A level with the first `moves` of its answer played by touches, each cascade to its end.
auto played(int mode, int package, int index, int moves, bool hint = false) {
    return [=](Driver& driver) {
        if (!driver.level(kGame, mode, package, index)) return;
        auto* screen = dynamic_cast<BoxLayer*>(driver.puzzle());
        if (!screen) return;
        if (hint) {
            screen->showHint();
            driver.wait(0.3f);
        }
        const std::vector<frame::ProbeStroke> strokes = screen->solvingStrokes();
        // Each move is a swipe and a rest while its cascade plays.
        for (int i = 0; i < 2 * moves && i < std::ssize(strokes); ++i) driver.play(strokes[i]);
    };
}

/// Every move spent on one that clears nothing, so that the warning shows.
void outOfMoves(Driver& driver) {
    if (!driver.level(kGame, kClassicMode, 5, 10)) return;
    auto* screen = dynamic_cast<BoxLayer*>(driver.puzzle());
    if (!screen) return;
    const box::Level& level = screen->puzzle().level();
    for (int move = 0; move < level.limit(); ++move) {
        const box::Board& board = screen->puzzle().board();
        for (const box::Move& each : board.moves()) {
            box::Board trial = board;
            if (trial.play(each).clears > 0) continue;
            const Vec2 from = screen->toWorld(screen->centreOf(each.from));
            const Vec2 to = screen->toWorld(screen->centreOf(each.to));
            driver.drag({from, (from + to) / 2.f, to});
            driver.wait(1.5f);
            break;
        }
    }
}

const ScreenList kScreens{
    {"box-lesson", played(kClassicMode, 0, 0, 0)},
    {"box-lesson-two", played(kClassicMode, 0, 2, 1), 1.5f},
    {"box-classic", played(kClassicMode, 6, 20, 1), 2},
    {"box-large", played(kClassicMode, 4, 40, 0)},
    {"box-stacks", played(kExtensionMode, 1, 100, 1), 2},
    {"box-hint", played(kClassicMode, 3, 12, 1, true), 2},
    {"box-hint-offers",
     [](Driver& driver) {
         offerPacks();
         played(kClassicMode, 3, 12, 0, true)(driver);
     },
     2},
    {"box-no-moves", outOfMoves, 1.5f},
    // The notice beside the presents, once the warning over it is closed.
    {"box-no-moves-offers",
     [](Driver& driver) {
         offerPacks();
         outOfMoves(driver);
         if (driver.waitFor("ErrorLayer")) driver.back();
     },
     1.5f},
    {"box-help", helpPageOf(kGame, kClassicMode, 1)},
    {"box-complete",
     [](Driver& driver) {
         if (!driver.level(kGame, kClassicMode, 3, 12)) return;
         driver.solve();
         driver.waitFor("GameOverLayer");
     },
     // Until the rank's prize has come out of the gift and settled above the board.
     3.0f},
};

}  // namespace
}  // namespace drive
