#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

/// A game's two sets of packages. Modes travel as plain numbers in store keys, tables and messages.
enum GameMode : int { kClassicMode = 0, kExtensionMode = 1 };

inline constexpr int kGameCount = 18;
inline constexpr int kModeCount = 2;
inline constexpr int kMaxPackagesPerMode = 9;
inline constexpr int kLevelsPerClassicPackage = 50;
inline constexpr int kLevelsPerExtensionPackage = 150;

/// What one of the eighteen games consists of.
struct GameInfo {
    /// The value of `trial` for a game that a video lets the player try while it is locked.
    static constexpr int kVideoTrial = 2;

    int id = 0;
    std::string_view name;   ///< The logic name, used in store keys and tables.
    std::string_view title;  ///< The text key of the name that the player sees.
    int classicPackages = 0;
    int extensionPackages = 0;
    std::string_view newContentKey;  ///< The store key of the game's "new" mark.
    int trial = 1;

    int modes() const { return extensionPackages > 0 ? 2 : 1; }
    int packages() const { return classicPackages + extensionPackages; }
    int levels() const {
        return classicPackages * kLevelsPerClassicPackage + extensionPackages * kLevelsPerExtensionPackage;
    }
    /// The number of packages of one mode; 0 for a number that is no mode.
    int packagesIn(int mode) const {
        return mode == kClassicMode ? classicPackages : mode == kExtensionMode ? extensionPackages : 0;
    }
};

/// The games in their usual order.
std::span<const GameInfo> allGames();

/// The games by logic name.
extern const std::map<std::string, GameInfo, std::less<>> g_mapGameInfo;

/// The game of that logic name, or null.
const GameInfo* findGameInfo(std::string_view name);
