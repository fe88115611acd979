#pragma once

namespace platform {

/// The moments at which a screen asks for an interstitial.
enum class AdPlace {
    OverHome = 1,  // home button of the level-complete screen
    Next = 2,      // on to the next level
    Replay = 3,
    PauseBack = 4,
    PauseHome = 5,
    LevelGridBack = 6,
    PackageListBack = 7,
    Resume = 8,
    Game = 9,      // a game is chosen; the locked-game dialog
    Package = 10,  // a package is chosen; the locked-package dialogs
    Level = 11,    // a level is chosen
    Continue = 12,
    Mission = 13,
};

/// The interval that a place asks for, in seconds; 0 is the default.
constexpr int usualInterval(AdPlace place) {
    return place == AdPlace::Continue || place == AdPlace::Mission ? 1 : 0;
}

/// The two moments that the coverage rates count.
enum class CoverageStep { Due = 1, Shown = 2 };

}  // namespace platform
