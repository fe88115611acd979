/*
 * Registers the pictures of the hue puzzle, caught either while its tiles are dealt or when it is
 * partly solved. Both kinds open their level through `openLevel`, and differ in whether they let
 * the opening run or cut it short and play on.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/hue/HueLayer.h"

namespace drive {
namespace {

HueLayer* openLevel(Driver& driver, int mode, int package, int index) {
    // Null stands both for a level that did not open and for a puzzle of another class.
    return driver.level("LOVE", mode, package, index) ? dynamic_cast<HueLayer*>(driver.puzzle()) : nullptr;
}

/// While the tiles are dealt.
auto dealing(int mode, int package, int index) {
    return [=](Driver& driver) { openLevel(driver, mode, package, index); };
}

/// A hint, and then a few more tiles brought home by hand.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        HueLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        // The dealing is ended first, so that the hint falls on a board that is ready for it.
        screen->finishOpening();
        screen->showHint();
        driver.wait(3);
        // Asked for after the hint and its wait, so that the strokes start from the board as the
        // hint left it.
        const std::vector<frame::ProbeStroke> strokes = screen->solvingStrokes();
        // Whole-number division: 20 strokes play 6, and fewer than 3 play none.
        for (std::size_t stroke = 0; stroke < strokes.size() / 3; ++stroke) {
            driver.play(strokes[stroke]);
            driver.wait(0.4f);
        }
    };
}

const ScreenList kScreens{
    {"hue-lesson", dealing(kClassicMode, 0, 0), 3},        {"hue-dealing", dealing(kClassicMode, 5, 10), 1.2f},
    {"hue-small", halfSolved(kClassicMode, 1, 20)},        {"hue-large", halfSolved(kClassicMode, 4, 40)},
    {"hue-extension", halfSolved(kExtensionMode, 2, 100)}, {"hue-help", helpPageOf("LOVE", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
