/*
 * Registers the pictures of the regions puzzle in both modes: lessons as they open, boards partly
 * solved, a finished level and the help pages. `lesson` leaves the board untouched, while
 * `halfSolved` leaves the hint and the strokes to the shared `openHalfSolved` and just says which
 * parts to play.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"

namespace drive {
namespace {

auto lesson(int mode, int package, int index) {
    return [=](Driver& driver) { driver.level("SHIKAKU", mode, package, index); };
}

/// One region or number by a hint, and every other one as in the answer.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        // Parts with odd numbers are played: 1, 3, 5 and so on. Parts 0, 2 and 4 stay open unless
        // the hint fills them.
        openHalfSolved(driver, "SHIKAKU", mode, package, index, [](int part) { return part % 2 == 1; });
    };
}

const ScreenList kScreens{
    {"regions-lesson", lesson(kClassicMode, 0, 0), 2.3f},
    {"regions-lesson-paths", lesson(kClassicMode, 0, 4)},
    {"regions-lesson-chains", lesson(kExtensionMode, 0, 0)},
    {"regions-lesson-pull-back", lesson(kExtensionMode, 0, 1)},
    {"regions-painting", halfSolved(kClassicMode, 1, 20)},
    {"regions-painting-first-shapes", lesson(kClassicMode, 1, 0)},
    {"regions-painting-giant-first", lesson(kExtensionMode, 1, 0)},
    {"regions-painting-shapes", halfSolved(kClassicMode, 3, 30)},
    {"regions-painting-giant", halfSolved(kExtensionMode, 1, 140)},
    {"regions-painting-tower", halfSolved(kExtensionMode, 2, 60)},
    {"regions-painting-mosaic", halfSolved(kExtensionMode, 3, 100)},
    {"regions-chains", halfSolved(kExtensionMode, 0, 60)},
    {"regions-chains-large", halfSolved(kExtensionMode, 5, 140)},
    {"regions-complete",
     [](Driver& driver) {
         // Ends here when the level does not open, as there is nothing to solve. Otherwise the
         // wait for the final layer comes before the 3 s of settling, so those are not used up by
         // the solving.
         if (!driver.level("SHIKAKU", kClassicMode, 0, 8)) return;
         driver.solve();
         driver.waitFor("GameOverLayer");
     },
     3.0f},
    {"regions-help", helpPageOf("SHIKAKU", kClassicMode, 0)},
    {"regions-help-chains", helpPageOf("SHIKAKU", kExtensionMode, 0)},
};

}  // namespace
}  // namespace drive
