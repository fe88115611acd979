#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/store/Key.h"

/// The hub's store keys. The hub refers to a game by its name, never by its index. The last game started, the kind
/// of game last played and the day of the daily coins are shared keys (`key::kLastMiniGame`, `key::kLastArea`,
/// `key::kHubCoinsClosed`).
namespace key {

inline constexpr Key<int> kSlicesBest{"sub_1"};
inline constexpr Key<int> k1010Best{"sub_2"};
inline constexpr Key<int> k1010ColorBest{"sub_3"};
/// The saved runs; empty while there is none.
inline constexpr Key<std::string> k1010Run{"sub_4"};
inline constexpr Key<std::string> k1010ColorRun{"sub_5"};
inline constexpr Key<std::string> kSlicesRun{"sub_6"};
/// Whether each game's tutorial has been played to its end.
inline constexpr Key<bool> k1010TutorialDone{"sub_7"};
inline constexpr Key<bool> k1010ColorTutorialDone{"sub_8"};
inline constexpr Key<bool> kSlicesTutorialDone{"sub_9"};

}  // namespace key

namespace minigames {

inline constexpr char k1010[] = "sub_1010";
inline constexpr char k1010Color[] = "sub_1010color";
inline constexpr char kSlices[] = "sub_slices";

/// One mini game of the hub. Its name is also the key of its title text; the title of the host adds "_low".
struct MiniGame {
    std::string_view name;
    Key<int> best;
    Key<std::string> run;
    Key<bool> tutorialDone;
    /// Where the host puts the game among its own layers.
    int hostZ = 0;
};

/// The mini games in hub order: tile i shows game i, and game i has leaderboard i.
inline constexpr std::array<MiniGame, 3> kMiniGames{{
    {k1010, key::k1010Best, key::k1010Run, key::k1010TutorialDone, 3},
    {k1010Color, key::k1010ColorBest, key::k1010ColorRun, key::k1010ColorTutorialDone, 3},
    {kSlices, key::kSlicesBest, key::kSlicesRun, key::kSlicesTutorialDone, 1},
}};

inline const std::array<MiniGame, 3>& miniGames() {
    return kMiniGames;
}

/// The game of that name, or null.
inline const MiniGame* miniGameNamed(std::string_view name) {
    for (const MiniGame& game : kMiniGames) {
        if (game.name == name) return &game;
    }
    return nullptr;
}

}  // namespace minigames
