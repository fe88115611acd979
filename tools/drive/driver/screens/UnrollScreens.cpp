/*
 * Opens Unroll levels and plays none, one, half or all of the slides that solve them. The strokes
 * come from the opened screen, so the entries hold only a mode, a package, an index and whether to
 * show a hint. Each opener stops early when the level does not open as an UnrollLayer.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/unroll/UnrollLayer.h"

namespace drive {
namespace {

UnrollLayer* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("UNROLL", mode, package, index) ? dynamic_cast<UnrollLayer*>(driver.puzzle()) : nullptr;
}

/// The lesson after its first slide.
void lesson(Driver& driver) {
    UnrollLayer* screen = openLevel(driver, kClassicMode, 0, 0);
    if (!screen) return;
    const auto strokes = screen->solvingStrokes();
    if (!strokes.empty()) driver.play(strokes.front());
}

/// Half of the way home played by drags, and the hinted track over it.
auto halfway(int mode, int package, int index, bool hint) {
    return [=](Driver& driver) {
        UnrollLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        const auto strokes = screen->solvingStrokes();
        // Half is rounded down: 7 strokes play 3, and a single stroke plays none.
        for (std::size_t stroke = 0; stroke < strokes.size() / 2; ++stroke) {
            driver.play(strokes[stroke]);
            driver.wait(0.15f);
        }
        // Asked for last, so the hint starts from the half-played board and no later drag disturbs
        // it.
        if (hint) screen->showHint();
    };
}

/// All slides played, so that the ball is on its way.
auto rolling(int mode, int package, int index) {
    return [=](Driver& driver) {
        UnrollLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        // The list is fetched once, before the first slide, so playing does not change which
        // strokes follow. After the last one there is only the short wait, which leaves the ball
        // still moving.
        for (const auto& stroke : screen->solvingStrokes()) {
            driver.play(stroke);
            driver.wait(0.15f);
        }
    };
}

const ScreenList kScreens{
    {"unroll-lesson", lesson},
    {"unroll-classic", halfway(kClassicMode, 1, 20, false)},
    {"unroll-hint", halfway(kClassicMode, 3, 30, true), 0.6f},
    {"unroll-master", halfway(kClassicMode, 4, 45, false)},
    {"unroll-tracks", halfway(kExtensionMode, 0, 100, false)},
    {"unroll-rolling", rolling(kClassicMode, 2, 10), 0.6f},
    {"unroll-help", helpPageOf("UNROLL", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
