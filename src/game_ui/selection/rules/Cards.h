#pragma once

#include <vector>

namespace game_ui::selection {

/// The packages of a list from top to bottom, which is the order in which they are played.
std::vector<int> slotOrder(bool extension, int packages);

/// The height of a list of cards, and the bottom edge of the card in one of its slots.
float listHeight(int slots);
float slotY(int slot, int slots);

/// What stands between the player and one package.
struct PackageAccess {
    bool extension = false;
    /// The package has a lock of its own, and that lock is shut.
    bool hasOwnLock = false;
    bool locked = false;
    /// A video lets the player try the package, and that video has been watched.
    bool triedByVideo = false;
    bool videoWatched = false;
    /// The whole game is locked and only being tried.
    bool gameOnTrial = false;
};

enum class Overlay { None, CoinLock, TrialLock };

/// What lies over the package's card.
Overlay overlayOf(const PackageAccess& access);

/// Whether a level of the package that the player continues is only a trial.
bool continuesOnTrial(const PackageAccess& access);

}  // namespace game_ui::selection
