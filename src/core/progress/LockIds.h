#pragma once

#include <string>
#include <string_view>

struct GameLockData;

namespace core {

/// What a lock id stands for. Mode and package both 0 mean the whole game.
struct LockId {
    int gameId = 0;
    int mode = 0;
    int package = 0;

    static LockId split(int id) { return {id / 10000, id / 100 % 100, id % 100}; }
    int combined() const { return gameId * 10000 + mode * 100 + package; }
    bool isWholeGame() const { return mode == 0 && package == 0; }
};

/// The logic name of the game that a lock id belongs to; empty when there is none.
std::string gameNameOfLock(int id);

/// The lock table's record for a game's logic name, a mode and a package; null when that has no lock.
const GameLockData* findLock(std::string_view game, int mode, int package);

}  // namespace core
