#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/fill/FillLayer.h"

namespace drive {
namespace {

FillLayer* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("FILL", mode, package, index) ? dynamic_cast<FillLayer*>(driver.puzzle()) : nullptr;
}

/// The first part of the solution drawn by a finger: the first `share` of its cells, across any jump.
auto halfDrawn(int mode, int package, int index, float share) {
    return [=](Driver& driver) {
        FillLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        const std::vector<int>& solution = screen->puzzle().level().solution;
        const auto last = static_cast<std::size_t>(static_cast<float>(solution.size()) * share);
        std::vector<Vec2> points;
        for (std::size_t at = 0; at < last; ++at) {
            const int cell = solution[at];
            const bool partner =
                at > 0 && screen->puzzle().level().isJump(cell) && screen->puzzle().level().isJump(solution[at - 1]);
            if (partner) {
                driver.drag(points);
                points.clear();
            }
            points.push_back(screen->toWorld(screen->centreOf(cell)));
        }
        if (points.size() > 1) driver.drag(points);
    };
}

/// A lesson, with the hand on its path.
auto lesson(int package) {
    return [=](Driver& driver) { openLevel(driver, kClassicMode, package, 0); };
}

/// A level of the mazes, untouched: the first to hold a jump pair or a bridge says what it does.
auto maze(int index) {
    return [=](Driver& driver) { openLevel(driver, kExtensionMode, 0, index); };
}

const ScreenList kScreens{
    {"fill-lesson", lesson(0)},
    {"fill-bridge-lesson", lesson(1)},
    {"fill-jump-lesson", lesson(2), 1.9f},
    {"fill-maze-first-jump", maze(0)},
    {"fill-maze-first-bridge", maze(21)},
    {"fill-classic", halfDrawn(kClassicMode, 6, 20, 0.5f)},
    {"fill-jumps", halfDrawn(kClassicMode, 4, 40, 0.6f)},
    {"fill-maze", halfDrawn(kExtensionMode, 1, 120, 0.4f)},
    {"fill-help", helpPageOf("FILL", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
