/*
 * Translates board numbers into the ids of the game services and submits scores under them. The
 * constructor fills the list in the order of the games, and myDeepLinkSort reorders it, which
 * changes the board that a given number means afterwards.
 */
#include "platform/gateway/Leaderboards.h"

#include <algorithm>

#include "core/progress/GameInfo.h"
#include "platform/gateway/Accounts.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

constexpr int kMiniGames = 3;

}  // namespace

Leaderboards::Leaderboards() {
    // The inclusive bound gives kGameCount + 1 ids, as board 0 comes before the games.
    for (int board = 0; board <= kGameCount; ++board) {
        m_gameServicesIds.push_back(account::leaderboard(std::to_string(board)));
    }
}

void Leaderboards::mySubmitScore(int score, int board) const {
    if (board >= 0 && board < std::ssize(m_gameServicesIds))
        sdk::submitScoreToCatagory(score, m_gameServicesIds[board]);
}

void Leaderboards::myShowLeaderboard() const {
    sdk::showLeaderboard(m_gameServicesIds.front());
}

void Leaderboards::MySubGameSubmitScore(int score, int game) {
    if (game < 0 || game >= kMiniGames) return;
    sdk::submitScoreToCatagory(score, account::leaderboard("mini" + std::to_string(game)));
}

void Leaderboards::myDeepLinkSort(int position) {
    if (position <= 0 || position >= std::ssize(m_gameServicesIds)) return;
    const auto moved = m_gameServicesIds.begin() + position;
    // With position 3, the boards 0 1 2 3 4 become 0 3 1 2 4; board 0 never moves.
    std::rotate(m_gameServicesIds.begin() + 1, moved, moved + 1);
}

}  // namespace platform
