/*
 * Opens Sokoban levels with the first moves of the board's own solution played, so that no moves
 * are written down here. Each entry fixes a package, a level index and a number of moves, and 0
 * moves leaves the level as it opens.
 */
#include "core/progress/GameInfo.h"
#include "drive/driver/screens/Screens.h"
#include "frame/IGameBase.h"

namespace drive {
namespace {

constexpr char kGame[] = "SOKOBAN";

/// A level with the first `moves` of its solution played.
auto partlyPlayed(int package, int index, int moves) {
    return [=](Driver& driver) {
        if (!driver.level(kGame, kClassicMode, package, index)) return;
        IGameBase* board = driver.puzzle();
        if (!board) return;
        const std::vector<frame::ProbeStroke> strokes = board->solvingStrokes();
        // A solution shorter than `moves` is simply played to its end.
        for (int i = 0; i < moves && i < std::ssize(strokes); ++i) {
            driver.play(strokes[i]);
            driver.wait(0.15f);
        }
    };
}

const ScreenList kScreens{
    {"sokoban-lesson", partlyPlayed(0, 0, 0)},  {"sokoban-lesson-undo", partlyPlayed(0, 1, 1)},
    {"sokoban-small", partlyPlayed(0, 12, 6)},  {"sokoban-middle", partlyPlayed(1, 25, 10)},
    {"sokoban-large", partlyPlayed(4, 45, 14)}, {"sokoban-help", helpPageOf(kGame, kClassicMode, 1)},
};

}  // namespace
}  // namespace drive
