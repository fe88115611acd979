#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/folding/FoldingBlocks.h"

namespace drive {
namespace {

constexpr char kGame[] = "FOLDING";

/// A level with the first `folds` folds of its answer played by touches; the last is caught in the air when
/// `midway`.
auto played(int package, int index, int folds, bool midway = false) {
    return [=](Driver& driver) {
        if (!driver.level(kGame, kClassicMode, package, index)) return;
        IGameBase* screen = driver.puzzle();
        if (!screen) return;
        // Each fold is a swipe and a rest while it turns over.
        const std::vector<frame::ProbeStroke> strokes = screen->solvingStrokes();
        const int count = 2 * folds - (midway ? 1 : 0);
        for (int i = 0; i < count && i < std::ssize(strokes); ++i) driver.play(strokes[i]);
        if (midway) driver.wait(0.15f);
    };
}

/// The hint's board, its regions painted in the colours of their pieces.
void hinted(Driver& driver) {
    if (!driver.level(kGame, kClassicMode, 2, 10)) return;
    driver.tap("hit/1");
}

const ScreenList kScreens{
    {"folding-lesson", played(0, 0, 0)},
    {"folding-small", played(5, 20, 2)},
    {"folding-middle", played(2, 30, 3)},
    {"folding-large", played(4, 40, 4)},
    {"folding-turning", played(3, 12, 2, true), 0.2f},
    {"folding-lesson-turning", played(0, 0, 1, true), 0.1f},
    {"folding-hint", hinted},
    {"folding-help", helpPageOf(kGame, kClassicMode, 1)},
};

}  // namespace
}  // namespace drive
