#pragma once

#include <string>
#include <vector>

namespace platform {

/// The leaderboards of the game services: one for all levels, one for each game and one for each mini game.
class Leaderboards {
public:
    Leaderboards();

    /// Board 0 counts all levels; the others follow the order of the games.
    void mySubmitScore(int score, int board) const;
    /// Opens board 0.
    void myShowLeaderboard() const;
    /// The mini games count from 0.
    static void MySubGameSubmitScore(int score, int game);
    /// Moves a game's board right behind the first, as a deep link moves that game to the front.
    void myDeepLinkSort(int position);

private:
    std::vector<std::string> m_gameServicesIds;
};

}  // namespace platform
