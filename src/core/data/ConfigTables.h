#pragma once

#include "core/data/ConfigRecords.h"
#include "core/data/Table.h"

extern Table<std::string, FirebaseConfig> g_mapFirebaseConfig;
extern Table<int, Mission> g_mapMission;
extern Table<std::string, GameConfig> g_mapGameConfig;
extern Table<std::string, GameNameIndex> g_mapGameNameIndex;
extern Table<std::string, PackageInfo> g_mapPackageInfo;
extern Table<std::string, UpdataNewConfig> g_mapUpdataNewConfig;
extern Table<int, GameLockData> g_mapGameLockData;
/// The colours of the current theme.
extern Table<int, SkinDef> g_mapSkinDef;

// Each loader empties its table and fills it from its file.
void LoadMapFirebaseConfig();
void LoadMapGameConfig();
void LoadMapGameNameIndex();
void LoadMapPackageInfo();
void LoadMapUpdataNewConfig();
void LoadMapGameLockData();

/// Loads the missions of the player's group in the A-B test "coinstest"; group 2 has its own rewards.
void LoadMapMission(long coinsTestGroup);

/// Loads g_mapSkinDef from one theme's colour table.
void loadSkinColors(std::string_view file);

/// The version of the saved data that this build writes and the highest that it reads; 0 when none is set.
int cloudDataVersion();
