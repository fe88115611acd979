/*
 * Opens Unicursal levels and plays part of the solution that the screen itself supplies. The
 * partway screens stop in the middle of the first real drag, while the complete one solves the
 * level and waits for the layer that follows. If the level does not open, the steps after it are
 * skipped.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/unicursal/UnicursalLayer.h"

namespace drive {
namespace {

UnicursalLayer* openLevel(Driver& driver, int package, int index) {
    return driver.level("UNICURSAL", kClassicMode, package, index) ? dynamic_cast<UnicursalLayer*>(driver.puzzle())
                                                                   : nullptr;
}

/// The first strokes of the way home, and the finger held down on the next point.
auto partway(int package, int index, bool hint, float share) {
    return [=](Driver& driver) {
        UnicursalLayer* screen = openLevel(driver, package, index);
        if (!screen) return;
        // The hint comes before the strokes are asked for and played, so the drag is drawn with
        // the hint already requested.
        if (hint) screen->showHint();
        const auto strokes = screen->solvingStrokes();
        for (const auto& stroke : strokes) {
            // A stroke of fewer than two points cannot be cut short, so it is played whole; the
            // first longer one is cut and ends the loop.
            if (stroke.points.size() < 2) {
                driver.play(stroke);
                continue;
            }
            // Half the drag, by whole points.
            const std::size_t points =
                std::max<std::size_t>(1, static_cast<std::size_t>(stroke.points.size() * share)) | 1;
            // The count is at least 1, made odd by the last bit, and capped at the stroke's size:
            // 12 points at a share of 0.5 give 6, then 7.
            driver.drag({stroke.points.begin(),
                         stroke.points.begin() + static_cast<std::ptrdiff_t>(std::min(points, stroke.points.size()))});
            break;
        }
        driver.wait(0.3f);
    };
}

/// The lesson after its start.
void lesson(Driver& driver) {
    UnicursalLayer* screen = openLevel(driver, 0, 0);
    if (!screen) return;
    const auto strokes = screen->solvingStrokes();
    if (!strokes.empty()) driver.play(strokes.front());
}

const ScreenList kScreens{
    {"unicursal-lesson", lesson},
    {"unicursal-doubles", partway(0, 25, false, 0.5f)},
    {"unicursal-oneway", partway(1, 0, false, 0.4f)},
    {"unicursal-portals", partway(1, 25, false, 0.5f)},
    {"unicursal-switch", partway(2, 0, false, 0.3f)},
    {"unicursal-hint", partway(3, 10, true, 0.3f)},
    {"unicursal-master", partway(4, 40, false, 0.5f)},
    {"unicursal-help", helpPageOf("UNICURSAL", kClassicMode, 0)},
    {"unicursal-complete",
     [](Driver& driver) {
         if (!openLevel(driver, 0, 12)) return;
         driver.solve();
         driver.waitFor("GameOverLayer");
     },
     2.5f},
};

}  // namespace
}  // namespace drive
