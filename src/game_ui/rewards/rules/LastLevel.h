#pragma once

#include <optional>
#include <string_view>

namespace game_ui::rewards {

/// Where in a game the player left off.
struct LastLevel {
    int mode = 0;
    int package = 0;
    int level = 0;

    /// Reads "mode#package#level"; nothing unless it is exactly three numbers, none negative.
    static std::optional<LastLevel> parse(std::string_view text);
};

}  // namespace game_ui::rewards
