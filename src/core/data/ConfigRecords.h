#pragma once

#include <string>
#include <tuple>

// One struct for each configuration table. columns() lists the fields in file order; the first is the key.

/// A local stand-in for one remote configuration value.
struct FirebaseConfig {
    std::string name;
    int row = 0;
    int useRemote = 0;  ///< 0 makes localValue replace the remote value.
    int localValue = 0;

    auto columns() { return std::tie(name, row, useRemote, localValue); }
};

/// One step of a mission chain.
struct Mission {
    int id = 0;
    int chain = 0;  ///< The row with id 9999 holds the number of chains here.
    std::string titleStem;
    std::string descriptionStem;
    int keepProgress = 0;  ///< 0 when a claim consumes the progress.
    int target = 0;
    int reward = 0;
    int followsAnother = 0;  ///< 0 for a mission that its chain may start with.
    int nextId = 0;          ///< 0 keeps the same mission after a claim.
    int finishCount = 0;     ///< Claims after which the chain is finished.
    std::string goTarget;
    int spare = 0;

    auto columns() {
        return std::tie(id, chain, titleStem, descriptionStem, keepProgress, target, reward, followsAnother, nextId,
                        finishCount, goTarget, spare);
    }
};

/// One general setting.
struct GameConfig {
    std::string name;
    int row = 0;
    int value = 0;
    std::string text;
    int secondValue = 0;
    std::string note;

    auto columns() { return std::tie(name, row, value, text, secondValue, note); }
};

/// The number that stands for a game in lock ids.
struct GameNameIndex {
    std::string name;
    int gameId = 0;

    auto columns() { return std::tie(name, gameId); }
};

/// One package of levels.
struct PackageInfo {
    static constexpr int kVideoTrial = 2;

    std::string key;  ///< Game, mode and package, as in "FLOW_1_3".
    int row = 0;
    int levelCount = 0;
    std::string nameKey;
    int lock = 0;   ///< Not 0 when the package has a lock of its own.
    int price = 0;  ///< The needValue of that lock.
    int trial = 0;  ///< kVideoTrial when a video lets the player try the package.

    auto columns() { return std::tie(key, row, levelCount, nameKey, lock, price, trial); }
};

/// What is new in one game, or, in the row "UpdateVersion", the version of the table.
struct UpdataNewConfig {
    std::string name;
    int row = 0;
    int value = 0;  ///< Not 0 when the game has new content; the version in the version row.
    int mode = 0;
    std::string packages;  ///< Package numbers joined by "#".

    auto columns() { return std::tie(name, row, value, mode, packages); }
};

/// The lock of a game or of a package.
struct GameLockData {
    /// The values of lockKind.
    static constexpr int kByCoins = 1;
    static constexpr int kByLevel = 2;
    static constexpr int kByLevelOrCoins = 3;

    int lockId = 0;         ///< Game id * 10000 + mode * 100 + package.
    std::string unlockKey;  ///< The store key that is true once the lock is open.
    int lockKind = 0;
    int needValue = 0;  ///< The price of a kByCoins lock, else the player level that opens it.
    int coinPrice = 0;  ///< The price of a kByLevelOrCoins lock.
    std::string nameKey;
    std::string eventLabel;

    auto columns() { return std::tie(lockId, unlockKey, lockKind, needValue, coinPrice, nameKey, eventLabel); }
};

/// One colour of a theme.
struct SkinDef {
    int id = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;

    auto columns() { return std::tie(id, red, green, blue, alpha); }
};
