#include "drive/driver/screens/Screens.h"

#include <algorithm>

namespace drive {
namespace {

std::vector<Screen>& screens() {
    static std::vector<Screen> list;
    return list;
}

}  // namespace

ScreenList::ScreenList(std::initializer_list<Screen> added) {
    screens().insert(screens().end(), added);
    std::ranges::sort(screens(), {}, &Screen::name);
}

std::function<void(Driver&)> helpPageOf(std::string_view game, int mode, int package) {
    return [game = std::string(game), mode, package](Driver& driver) {
        const bool paused = driver.level(game, mode, package, 1) && driver.tap("set/1") && driver.waitFor("PauseLayer");
        if (paused) driver.tap("help");
    };
}

const std::vector<Screen>& allScreens() {
    return screens();
}

const Screen* findScreen(std::string_view name) {
    const auto found = std::ranges::find(screens(), name, &Screen::name);
    return found == screens().end() ? nullptr : &*found;
}

}  // namespace drive
