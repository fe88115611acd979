/*
 * Finds a game's player by its exact name in a table built on the first call; the keys view string
 * literals, so they stay valid throughout.
 */
#include "drive/driver/players/Players.h"

#include <map>

#include "drive/driver/players/BlocksPlayer.h"
#include "drive/driver/players/ConnectPlayer.h"
#include "drive/driver/players/WeavePlayer.h"

namespace drive {

Player playerOf(std::string_view game) {
    static const std::map<std::string_view, Player> kPlayers = {
        {"BLOCKS", playBlocks},
        {"FLOW", playConnect},
        {"ROPE", playWeave},
    };
    const auto found = kPlayers.find(game);
    return found == kPlayers.end() ? nullptr : found->second;
}

}  // namespace drive
