#pragma once

#include <string>

#include "core/data/ConfigRecords.h"
#include "core/progress/LockIds.h"

class UserFileData;

namespace core {
class GameList;
}

namespace game_ui {

/// Which games and packages are locked, and which trials are earned. It keeps nothing: every answer comes from the
/// lock table and the store. `game` is a game index; mode and package both 0 mean the whole game.
class LockRules {
public:
    static constexpr int kNoLock = -1;

    LockRules(UserFileData& store, const core::GameList& games) : m_store(store), m_games(games) {}

    /// Whether a mode and a package stand for the whole game.
    static bool isGameInHome(int mode, int package) { return mode == 0 && package == 0; }

    /// The lock's record; null for what has no lock.
    const GameLockData* find(int game, int mode, int package) const;
    /// The lock's id, or `kNoLock`.
    int CombineID(int game, int mode, int package) const;

    /// Whether it has a lock that is still shut.
    bool isGameLocked(int game, int mode, int package) const;
    /// Whether it has a lock that has been opened. What has no lock is neither locked nor unlocked.
    bool isGameCoinUnlocked(int game, int mode, int package) const;
    /// Whether it is a package with a lock that coins open, shut or not.
    bool isGameNeedCoinUnlock_Package(int game, int mode, int package) const;

    /// Whether a video has earned its trial.
    bool isGameVideoTryWatched(int game, int mode, int package) const;
    /// Stores the trial as earned, for good.
    void setGameVideoTryWatched(int game, int mode, int package);

    /// The opened locks of whole games.
    int getUnlockedGame() const;
    /// The opened locks of packages.
    int getUnlockedExtPackage() const;

    /// Whether the lock has been opened.
    bool isOpen(const GameLockData& lock) const;
    /// Opens the lock.
    void open(const GameLockData& lock);
    /// Takes the price and opens the lock in one step. False, with nothing changed, when the coins do not suffice.
    bool buy(const GameLockData& lock, int price);
    /// Opens the lock of every whole game.
    void unLockAllGame();
    /// Opens the lock of every extension package.
    void openExtensionPackages();

    /// The first shut lock that this player level opens, or null. The lock of something unplayable waits.
    const GameLockData* reachedBy(int playerLevel) const;

private:
    std::string trialKey(int game) const;
    int countOpen(bool wholeGames) const;

    UserFileData& m_store;
    const core::GameList& m_games;
};

/// The coins that open a level lock early. In the cheaper test group the price falls as the player rises.
int earlyUnlockPrice(const GameLockData& lock, bool cheaperGroup, int playerLevel);

/// Whether a stored percent can be a discount.
constexpr bool isDiscount(int percent) {
    return percent >= 0 && percent <= 100;
}

/// The full price of an early unlock, whatever the test group, less a discount.
int discountedUnlockPrice(const GameLockData& lock, int percent);

}  // namespace game_ui
