/*
 * Keeps two parallel lists, logic names and title keys, and turns a position in them into a game
 * and back. `sortGame` fills both from the game table, and `DeepLinkSortGame` then moves one game
 * to the front of both. Every reorder must treat the two lists alike, or a name and a title at the
 * same index would belong to different games.
 */
#include "core/progress/GameList.h"

#include <algorithm>

#include "core/data/ConfigRecords.h"
#include "core/progress/LockIds.h"
#include "core/services/PlatformServices.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"

namespace core {
namespace {

std::string entryAt(const std::deque<std::string>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : std::string();
}

// Moves one entry and keeps the others in order: index 2 of A B C D gives C A B D. The index must
// be in range.
void moveToFront(std::deque<std::string>& list, int index) {
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

}  // namespace

void GameList::sortGame() {
    m_gameOrder.clear();
    m_gameTitles.clear();
    for (const GameInfo& game : allGames()) {
        m_gameOrder.emplace_back(game.name);
        m_gameTitles.emplace_back(game.title);
    }
}

void GameList::DeepLinkSortGame() {
    // The stored number is a position in the order before the move, so a second call without
    // `sortGame` in between would pick another game.
    const int game = core::store().get(key::kDeepLinkGame);
    if (!gameInfo(game)) return;
    // Has to come before the moves, because afterwards `game` names a different entry.
    if (const GameLockData* lock = findLock(gameName(game), 0, 0)) core::store().SetBoolForKey(lock->unlockKey, true);
    moveToFront(m_gameOrder, game);
    moveToFront(m_gameTitles, game);
    core::platformServices().myDeepLinkSort(game + 1);
}

std::string GameList::gameName(int game) const {
    return entryAt(m_gameOrder, game);
}

std::string GameList::gameTitle(int game) const {
    return entryAt(m_gameTitles, game);
}

int GameList::getGameIndexByName(std::string_view name) const {
    const auto found = std::ranges::find(m_gameOrder, name);
    return found == m_gameOrder.end() ? -1 : static_cast<int>(found - m_gameOrder.begin());
}

int GameList::getLevelCount() {
    int levels = 0;
    // With the present table, 122 classic packages of 50 and 50 extension packages of 150 give
    // 13600.
    for (const GameInfo& game : allGames()) levels += game.levels();
    return levels;
}

bool GameList::getNotificationPackInfo(std::string_view notice, int& game, int& mode, int& package) const {
    const std::size_t first = notice.find(',');
    const std::size_t second = first == notice.npos ? first : notice.find(',', first + 1);
    const int index = getGameIndexByName(notice.substr(0, first));
    if (second == notice.npos || index < 0) return false;
    game = index;
    // This text still ends with the package, so `stringToInt` has to stop at the comma. Neither
    // number is checked against the game's packages.
    mode = CommUtils::stringToInt(notice.substr(first + 1));
    package = CommUtils::stringToInt(notice.substr(second + 1));
    return true;
}

}  // namespace core
