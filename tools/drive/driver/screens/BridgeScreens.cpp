#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/bridge/BridgeLayer.h"

namespace drive {
namespace {

BridgeLayer* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("BRIDGE", mode, package, index) ? dynamic_cast<BridgeLayer*>(driver.puzzle()) : nullptr;
}

/// A board with a hint laid and every other line of the answer drawn.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        openHalfSolved(driver, "BRIDGE", mode, package, index, [](int line) { return line % 2 == 0; });
    };
}

/// The first lesson, with the hand dragging from one island to the other.
void firstLesson(Driver& driver) {
    openLevel(driver, kClassicMode, 0, 0);
}

/// The second lesson, with the hand over the double bridge that it takes away.
void lesson(Driver& driver) {
    openLevel(driver, kClassicMode, 0, 2);
}

/// A board with an island of too many bridges: each of its lines drawn twice, as far as the numbers let it.
void tooMany(Driver& driver) {
    BridgeLayer* screen = openLevel(driver, kClassicMode, 1, 10);
    if (!screen) return;
    const bridge::Level& level = screen->puzzle().level();
    const bridge::Line& line = level.lines.front();
    for (int drag = 0; drag < 2; ++drag) {
        driver.drag({screen->toWorld(screen->centreOf(line.first)), screen->toWorld(screen->centreOf(line.second))});
        driver.wait(0.2f);
    }
    if (!screen->puzzle().anyOver()) {
        const bridge::Line& next = level.lines.back();
        for (int drag = 0; drag < 2; ++drag) {
            driver.drag(
                {screen->toWorld(screen->centreOf(next.first)), screen->toWorld(screen->centreOf(next.second))});
            driver.wait(0.2f);
        }
    }
}

const ScreenList kScreens{
    {"bridge-lesson-first", firstLesson},
    {"bridge-lesson", lesson},
    {"bridge-classic", halfSolved(kClassicMode, 6, 20)},
    {"bridge-islands", halfSolved(kExtensionMode, 2, 140), 2},
    {"bridge-too-many", tooMany},
    {"bridge-help", helpPageOf("BRIDGE", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
