#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "frame/IGameBase.h"

namespace drive {
namespace {

constexpr char kGame[] = "UNBLOCK";

/// A level with the first `moves` of the probe's drags played.
auto partlyPlayed(int mode, int package, int index, int moves) {
    return [=](Driver& driver) {
        if (!driver.level(kGame, mode, package, index)) return;
        IGameBase* board = driver.puzzle();
        if (!board) return;
        const std::vector<frame::ProbeStroke> strokes = board->solvingStrokes();
        for (int i = 0; i < moves && i + 1 < std::ssize(strokes); ++i) {
            driver.play(strokes[i]);
            driver.wait(0.2f);
        }
    };
}

/// A level whose hint has been bought and worked out, with its first step shown.
auto hinted(int package, int index) {
    return [=](Driver& driver) {
        if (!driver.level(kGame, kClassicMode, package, index)) return;
        IGameBase* board = driver.puzzle();
        if (!board) return;
        board->showHint();
        // The solver's answer, and so the step the arrow has reached, would otherwise come later on a busy machine.
        if (!driver.finishHeldWork()) return;
        driver.wait(1);
    };
}

const ScreenList kScreens{
    {"escape-lesson", partlyPlayed(kClassicMode, 0, 0, 0)},
    {"escape-easy", partlyPlayed(kClassicMode, 0, 20, 1)},
    {"escape-hard", partlyPlayed(kClassicMode, 4, 45, 3)},
    {"escape-gridlock", partlyPlayed(kExtensionMode, 0, 120, 2)},
    {"escape-hint", hinted(2, 30)},
    {"escape-help", helpPageOf(kGame, kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
