#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver/Driver.h"

namespace drive {

/// How one screen or dialog is brought up in the real game.
struct Screen {
    /// Such as "shop-themes": the area first, since the gallery is sorted by it.
    std::string name;
    /// Starts on the home screen of a new player.
    std::function<void(Driver&)> open;
    /// The time from then until the screen is at its best.
    float settleSeconds = 1.5f;
    /// `open` starts with the game instead.
    bool beforeHome = false;
};

/// An area's screens join the list through one `const ScreenList kScreens{{"name", open}, ...};` in a file of this
/// folder.
struct ScreenList {
    ScreenList(std::initializer_list<Screen> screens);
};

/// The `open` of a screen that needs nothing but to be made.
template <class T>
void openOverHome(Driver& game) {
    game.mainLayer().addChild(engine::make<T>(), 30);
}

/// Opens a level, lays one hint and plays those of its probe's solving strokes whose part `plays` picks. Answers the
/// puzzle, or null when it did not open.
IGameBase* openHalfSolved(Driver& driver, std::string_view game, int mode, int package, int index,
                          const std::function<bool(int part)>& plays);

/// Puts the starter pack, with its two days to run, and the Christmas pack on offer, as the top bars show them.
void offerPacks();

/// The `open` of a package's how-to-play page.
std::function<void(Driver&)> helpPageOf(std::string_view game, int mode, int package);

/// Every screen, by name.
const std::vector<Screen>& allScreens();
const Screen* findScreen(std::string_view name);

}  // namespace drive
