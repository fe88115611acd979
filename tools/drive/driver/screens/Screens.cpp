/*
 * Keeps the one list of screens that all areas share, and the openers that several of them use.
 * Each `ScreenList` adds its entries while static objects are being constructed; the two lookups
 * at the end read the result afterwards.
 */
#include "drive/driver/screens/Screens.h"

#include <algorithm>

#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "frame/IGameBase.h"

namespace drive {
namespace {

std::vector<Screen>& screens() {
    // Made on the first call, so it exists whichever file's list is constructed first.
    static std::vector<Screen> list;
    return list;
}

}  // namespace

ScreenList::ScreenList(std::initializer_list<Screen> added) {
    screens().insert(screens().end(), added);
    // Sorted again after each addition, so the order never depends on which file came first.
    std::ranges::sort(screens(), {}, &Screen::name);
}

IGameBase* openHalfSolved(Driver& driver, std::string_view game, int mode, int package, int index,
                          const std::function<bool(int part)>& plays) {
    if (!driver.level(game, mode, package, index)) return nullptr;
    IGameBase* puzzle = driver.puzzle();
    puzzle->showHint();
    // Asked for after the hint, so that the strokes belong to the board that it left.
    for (const frame::ProbeStroke& stroke : puzzle->solvingStrokes()) {
        if (plays(stroke.part)) driver.play(stroke);
    }
    return puzzle;
}

void offerPacks() {
    core::store().set(key::kNewPlayerBoxOnOffer, true);
    core::store().set(key::kChristmasState, key::kEventShown);
    game_ui::globalData().m_newPlayerBoxCountDownText = "47:59:12";
}

std::function<void(Driver&)> helpPageOf(std::string_view game, int mode, int package) {
    return [game = std::string(game), mode, package](Driver& driver) {
        // Each step runs only if the one before it succeeded, so "help" is tapped only in an open
        // pause layer.
        const bool paused = driver.level(game, mode, package, 1) && driver.tap("set/1") && driver.waitFor("PauseLayer");
        if (paused) driver.tap("help");
    };
}

const std::vector<Screen>& allScreens() {
    return screens();
}

const Screen* findScreen(std::string_view name) {
    const auto found = std::ranges::find(screens(), name, &Screen::name);
    // Points into the list itself, so it holds only as long as no further `ScreenList` is added.
    return found == screens().end() ? nullptr : &*found;
}

}  // namespace drive
