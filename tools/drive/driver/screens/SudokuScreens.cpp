#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "games/sudoku/SudokuLayer.h"

namespace drive {
namespace {

SudokuLayer* openLevel(Driver& driver, int mode, int package, int index) {
    return driver.level("SUDOKU", mode, package, index) ? dynamic_cast<SudokuLayer*>(driver.puzzle()) : nullptr;
}

void tapAt(Driver& driver, const SudokuLayer& screen, Vec2 point) {
    driver.tap(screen.toWorld(point));
    driver.wait(0.2f);
}

/// The tutorial after its first tap, with the hand on the key.
void lesson(Driver& driver) {
    SudokuLayer* screen = openLevel(driver, kClassicMode, 0, 0);
    if (const auto cell = screen ? screen->puzzle().tutorialCell(0) : std::nullopt) {
        tapAt(driver, *screen, screen->centreOf(*cell));
    }
}

/// A hint, then every third open cell written by hand.
auto halfSolved(int mode, int package, int index) {
    return [=](Driver& driver) {
        openHalfSolved(driver, "SUDOKU", mode, package, index, [](int cell) { return cell % 3 == 0; });
    };
}

/// A number written twice in one row: both show in red, the given among them.
auto conflict(int mode, int package, int index) {
    return [=](Driver& driver) {
        SudokuLayer* screen = openLevel(driver, mode, package, index);
        if (!screen) return;
        const sudoku::Level& level = screen->puzzle().level();
        const int cell = level.open.front();
        for (int column = 0; column < sudoku::kSide; ++column) {
            const int other = sudoku::rowOf(cell) * sudoku::kSide + column;
            if (!level.isFixed(other)) continue;
            tapAt(driver, *screen, screen->centreOf(cell));
            tapAt(driver, *screen, screen->keyCentre(level.givens[other]));
            return;
        }
    };
}

const ScreenList kScreens{
    {"sudoku-lesson", lesson, 1.9f},
    {"sudoku-novice", halfSolved(kClassicMode, 0, 12)},
    {"sudoku-conflict", conflict(kClassicMode, 1, 30)},
    {"sudoku-master", halfSolved(kClassicMode, 4, 40)},
    {"sudoku-giant", halfSolved(kExtensionMode, 0, 100)},
    {"sudoku-help", helpPageOf("SUDOKU", kClassicMode, 0)},
};

}  // namespace
}  // namespace drive
