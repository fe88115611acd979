#pragma once

#include <string_view>

namespace core {

/// The "new" marks of games and packages. `game` is a logic name; an unknown one is never new.
class NewContent {
public:
    /// Sets all marks from the new-content table when its version is higher than the one last applied.
    static void checkUpdateConfig();

    /// Whether the game is marked.
    static bool checkUpdateConfigGameIfNew(std::string_view game);
    /// Sets or clears the game's mark.
    static void setUpdateNew(std::string_view game, bool isNew);
    /// Whether the game is marked and its new content is in that mode.
    static bool checkGameNew(std::string_view game, int mode);
    /// Whether that package is among the new content of a marked game.
    static bool checkUpdateConfigGameExItemIfNew(std::string_view game, int mode, int package);
};

}  // namespace core
