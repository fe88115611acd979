/*
 * Lists two screens caught before home: one just settles for half a second, the other waits for
 * LoadingScene.
 */
#include "drive/driver/screens/Screens.h"

namespace drive {
namespace {

const ScreenList kScreens{
    {.name = "start-logo", .open = [](Driver&) {}, .settleSeconds = 0.5f, .beforeHome = true},
    {.name = "start-loading",
     .open = [](Driver& game) { game.waitUntil("the loading scene", [&] { return game.shows("LoadingScene"); }); },
     .beforeHome = true},
};

}  // namespace
}  // namespace drive
