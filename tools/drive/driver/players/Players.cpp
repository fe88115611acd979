#include "drive/driver/players/Players.h"

#include <map>

namespace drive {

Player playerOf(std::string_view game) {
    static const std::map<std::string_view, Player> kPlayers = {};
    const auto found = kPlayers.find(game);
    return found == kPlayers.end() ? nullptr : found->second;
}

}  // namespace drive
