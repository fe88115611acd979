/*
 * Holds the configuration tables as globals and fills each from its own CSV asset. loadTable
 * clears a table before it reads, so a reload drops the old rows and ends the life of pointers
 * that findRow gave out. Lookups such as cloudDataVersion find nothing until the matching loader
 * has run.
 */
#include "core/data/ConfigTables.h"

#include "base/Log.h"
#include "core/data/TableLoader.h"

Table<std::string, FirebaseConfig> g_mapFirebaseConfig;
Table<int, Mission> g_mapMission;
Table<std::string, GameConfig> g_mapGameConfig;
Table<std::string, GameNameIndex> g_mapGameNameIndex;
Table<std::string, PackageInfo> g_mapPackageInfo;
Table<std::string, UpdataNewConfig> g_mapUpdataNewConfig;
Table<int, GameLockData> g_mapGameLockData;
Table<int, SkinDef> g_mapSkinDef;

// clang-format off
void LoadMapFirebaseConfig() { loadTable(g_mapFirebaseConfig, "data/FirebaseConfig.csv"); }
void LoadMapGameConfig() { loadTable(g_mapGameConfig, "data/GameConfig.csv"); }
void LoadMapGameNameIndex() { loadTable(g_mapGameNameIndex, "data/GameNameIndex.csv"); }
void LoadMapPackageInfo() { loadTable(g_mapPackageInfo, "data/PackageInfo.csv"); }
void LoadMapUpdataNewConfig() { loadTable(g_mapUpdataNewConfig, "data/UpdataNewConfig.csv"); }
// clang-format on

void LoadMapGameLockData() {
    loadTable(g_mapGameLockData, "data/GameLockData.csv");
    std::erase_if(g_mapGameLockData, [](const auto& row) {
        const GameLockData& lock = row.second;
        // Zero passes: a needValue or coinPrice of 0 keeps the row, -1 drops it.
        const bool faulty = lock.unlockKey.empty() || lock.needValue < 0 || lock.coinPrice < 0;
        if (faulty) Log::error("locks: row {} has no key or a negative price", lock.lockId);
        return faulty;
    });
}

void LoadMapMission(long coinsTestGroup) {
    // Every group but 2, including 0 and negative numbers, gets the common file.
    loadTable(g_mapMission, coinsTestGroup == 2 ? "data/Mission_2.csv" : "data/Mission.csv");
}

void loadSkinColors(std::string_view file) {
    loadTable(g_mapSkinDef, file);
}

int cloudDataVersion() {
    const GameConfig* row = findRow(g_mapGameConfig, "cloudDataVersion");
    // A missing row and a stored 0 look the same to the caller.
    return row ? row->value : 0;
}
