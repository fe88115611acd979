/*
 * Lists the Connect screens and the functions that open them: untouched lessons, half-solved
 * boards, help pages and a board drawn wrongly on purpose. The tips screen builds on that last
 * one, so the two run in sequence.
 */
#include "drive/driver/screens/Screens.h"
#include "frame/IGameBase.h"

namespace drive {
namespace {

constexpr int kClassic = 0;
constexpr int kExtension = 1;

auto lesson(int mode, int package) {
    return [=](Driver& driver) { driver.level("FLOW", mode, package, 0); };
}

/// One path by a hint and every second one by hand.
auto halfSolved(int mode, int package, int index) {
    // The test is true for odd numbers, so paths 1, 3, 5 and so on are picked.
    return [=](Driver& driver) {
        openHalfSolved(driver, "FLOW", mode, package, index, [](int path) { return path % 2; });
    };
}

// Draws fixed strokes that fit only this one level, so the level and the cell lists must change
// together. Cells are numbered five to a row: 19, 14, 9 runs straight and 9, 8 turns aside. The
// strokes cover 19 different cells and leave others empty, which brings up the warning that is
// then closed.
void leaveUnfilled(Driver& driver) {
    if (!driver.level("FLOW", kClassic, 0, 4)) return;
    const IGameBase& screen = *driver.puzzle();
    for (const std::vector<int>& path :
         {std::vector{19, 14, 9, 8}, {2, 7, 12, 13, 18}, {21, 20, 15, 10, 5, 0}, {1, 6, 11, 16}}) {
        std::vector<Vec2> points;
        for (const int cell : path) points.push_back(screen.whereIs(fmt::format("cell/{}", cell)).value_or(Vec2()));
        driver.drag(points);
    }
    if (driver.waitFor("ErrorLayer")) driver.back();
}

// The warning has to be closed first, so the tap waits until the level's own layer is found again.
void openTips(Driver& driver) {
    leaveUnfilled(driver);
    if (driver.waitFor("InGameLayer")) driver.tap("tips");
}

const ScreenList kScreens{
    {"connect-lesson", lesson(kClassic, 0)},
    {"connect-lesson-cube", lesson(kExtension, 5)},
    {"connect-lesson-warps", lesson(kExtension, 3)},
    {"connect-square", halfSolved(kClassic, 5, 28)},
    {"connect-square-largest", halfSolved(kClassic, 4, 20)},
    {"connect-bridge", halfSolved(kExtension, 7, 70)},
    {"connect-hexagon", halfSolved(kExtension, 1, 30)},
    {"connect-cube", halfSolved(kExtension, 5, 120)},
    {"connect-warps", halfSolved(kExtension, 3, 80)},
    {"connect-unfilled", leaveUnfilled},
    {"connect-tips", openTips},
    {"connect-help", helpPageOf("FLOW", kClassic, 0)},
    {"connect-help-bridge", helpPageOf("FLOW", kExtension, 2)},
    {"connect-help-hexagon", helpPageOf("FLOW", kExtension, 0)},
    {"connect-help-warps", helpPageOf("FLOW", kExtension, 3)},
};

}  // namespace
}  // namespace drive
