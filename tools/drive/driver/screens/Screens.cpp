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

const std::vector<Screen>& allScreens() {
    return screens();
}

const Screen* findScreen(std::string_view name) {
    const auto found = std::ranges::find(screens(), name, &Screen::name);
    return found == screens().end() ? nullptr : &*found;
}

}  // namespace drive
