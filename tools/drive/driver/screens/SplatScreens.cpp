#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/splat/SplatLayer.h"

namespace drive {
namespace {

SplatLayer* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("SPLAT", mode, package, index) ? dynamic_cast<SplatLayer*>(driver.puzzle()) : nullptr;
}

/// The lesson, with the hand on its first swipe.
void lesson(Driver& driver) {
    openLevel(driver, kClassicMode, 0, 0);
}

/// Some of the answer rolled by swipes, the last roll still on its way.
auto halfPainted(int mode, int package, int index) {
    return [=](Driver& driver) {
        SplatLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        const std::vector<frame::ProbeStroke> strokes = screen->solvingStrokes();
        for (std::size_t stroke = 0; stroke < strokes.size() / 2; ++stroke) {
            driver.play(strokes[stroke]);
            driver.wait(stroke + 1 < strokes.size() / 2 ? 0.6f : 0.1f);
        }
    };
}

/// A hint under way, after the player had painted a little.
auto hinting(int mode, int package, int index) {
    return [=](Driver& driver) {
        SplatLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        const std::vector<frame::ProbeStroke> strokes = screen->solvingStrokes();
        if (!strokes.empty()) driver.play(strokes.front());
        driver.wait(0.5f);
        driver.tap("hit/1");
        driver.wait(1.2f);
    };
}

const ScreenList kScreens{
    {"splat-lesson", lesson, 2.2f},
    {"splat-novice", halfPainted(kClassicMode, 5, 20), 0.15f},
    {"splat-master", halfPainted(kClassicMode, 4, 40), 0.15f},
    {"splat-canvas", halfPainted(kExtensionMode, 0, 120), 0.15f},
    {"splat-hint", hinting(kClassicMode, 1, 30), 0.1f},
    {"splat-help", helpPageOf("SPLAT", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
