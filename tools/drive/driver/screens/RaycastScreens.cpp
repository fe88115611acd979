#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"

namespace drive {
namespace {

/// A hint, and every other block of the answer moved by hand.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        openHalfSolved(driver, "RARUZU", mode, package, index, [](int block) { return block % 2 == 1; });
    };
}

/// A hint alone, for the boards of few blocks.
auto hinted(int mode, int package, int index) {
    return [=](Driver& driver) { openHalfSolved(driver, "RARUZU", mode, package, index, [](int) { return false; }); };
}

auto lesson(int index) {
    return [=](Driver& driver) { driver.level("RARUZU", kClassicMode, 0, index); };
}

/// The first level of a package that brings in a kind of block, with its note.
auto noted(int package) {
    return [=](Driver& driver) { driver.level("RARUZU", kClassicMode, package, 0); };
}

const ScreenList kScreens{
    {"raycast-lesson", lesson(0)},
    {"raycast-lesson-second", lesson(1)},
    {"raycast-black", halfSolved(kClassicMode, 0, 24)},
    {"raycast-note", lesson(24)},
    {"raycast-note-glass", noted(5)},
    {"raycast-note-portals", noted(1)},
    {"raycast-note-prisms", noted(6)},
    {"raycast-note-extension", [](Driver& driver) { driver.level("RARUZU", kExtensionMode, 0, 0); }},
    {"raycast-glass", hinted(kClassicMode, 5, 20)},
    {"raycast-portals", hinted(kClassicMode, 1, 30)},
    {"raycast-prisms", hinted(kClassicMode, 6, 33)},
    {"raycast-large", halfSolved(kClassicMode, 4, 40)},
    {"raycast-extension", halfSolved(kExtensionMode, 0, 120)},
    {"raycast-extension-offers",
     [](Driver& driver) {
         offerPacks();
         halfSolved(kExtensionMode, 0, 120)(driver);
     }},
    {"raycast-help", helpPageOf("RARUZU", kClassicMode, 1)},
};

}  // namespace
}  // namespace drive
