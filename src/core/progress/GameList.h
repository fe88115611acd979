#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/progress/GameInfo.h"

namespace core {

/// The games in display order. A game index is a position in it; a deep link changes it, so store names instead.
class GameList {
public:
    GameList() { sortGame(); }

    /// Puts the games in their usual order.
    void sortGame();
    /// Unlocks the game that the application was opened for, if any, and moves it to the front.
    void DeepLinkSortGame();

    /// The number of games.
    int gameCount() const { return static_cast<int>(m_gameOrder.size()); }
    /// The logic name at a game index; empty for an index out of range.
    std::string gameName(int game) const;
    /// The title's text key at a game index; empty for an index out of range.
    std::string gameTitle(int game) const;
    /// The record at a game index; null for an index out of range.
    const GameInfo* gameInfo(int game) const { return findGameInfo(gameName(game)); }
    /// The game index of a logic name; -1 for an unknown one.
    int getGameIndexByName(std::string_view name) const;
    /// The levels of all games together.
    static int getLevelCount();

    /// Reads a notice "name,mode,package". False, with the outputs untouched, for any other text or an unknown game.
    bool getNotificationPackInfo(std::string_view notice, int& game, int& mode, int& package) const;

    std::deque<std::string> m_gameOrder;   ///< Logic names.
    std::deque<std::string> m_gameTitles;  ///< Text keys, in the same order.
};

}  // namespace core
