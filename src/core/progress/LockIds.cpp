#include "core/progress/LockIds.h"

#include "core/data/ConfigTables.h"

namespace core {

std::string gameNameOfLock(int id) {
    // The table is keyed by name, so finding an id takes a scan.
    for (const auto& [name, row] : g_mapGameNameIndex) {
        if (row.gameId == LockId::split(id).gameId) return name;
    }
    return {};
}

const GameLockData* findLock(std::string_view game, int mode, int package) {
    const GameNameIndex* row = findRow(g_mapGameNameIndex, game);
    // Game id 7, mode 1 and package 3 look up lock 70103.
    return row ? findRow(g_mapGameLockData, LockId{row->gameId, mode, package}.combined()) : nullptr;
}

}  // namespace core
