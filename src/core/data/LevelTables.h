#pragma once

#include <string_view>

#include "base/Result.h"
#include "core/data/LevelRecords.h"
#include "core/data/MapDataName.h"
#include "core/data/Table.h"

extern LevelTable<BlocksData> g_mapBlocksData;
extern LevelTable<BlocksData_Hexagon> g_mapBlocksData_Hexagon;
extern LevelTable<BlocksData_Triangle> g_mapBlocksData_Triangle;
extern LevelTable<BlocksData_two> g_mapBlocksData_two;
extern LevelTable<BoxData> g_mapBoxData;
extern LevelTable<BridgeData> g_mapBridgeData;
extern LevelTable<FillData> g_mapFillData;
extern LevelTable<FlowData> g_mapFlowData;
extern LevelTable<FlowData_3d> g_mapFlowData_3d;
extern LevelTable<FlowData_Bridge> g_mapFlowData_Bridge;
extern LevelTable<FlowData_Hexagon> g_mapFlowData_Hexagon;
extern LevelTable<FlowData_Warps> g_mapFlowData_Warps;
extern LevelTable<FoldingBlocks_Data> g_mapFoldingBlocks_Data;
extern LevelTable<HueData> g_mapHueData;
extern LevelTable<PipesData> g_mapPipesData;
extern LevelTable<RaycastData> g_mapRaycastData;
extern LevelTable<ShikakuData> g_mapShikakuData;
extern LevelTable<ShikakuData_Logic> g_mapShikakuData_Logic;
extern LevelTable<SokobanData> g_mapSokobanData;
extern LevelTable<SplatData> g_mapSplatData;
extern LevelTable<SudokuData> g_mapSudokuData;
extern LevelTable<TangramData> g_mapTangramData;
extern LevelTable<TangramData_Master> g_mapTangramData_Master;
extern LevelTable<TangramData_Rect> g_mapTangramData_Rect;
extern LevelTable<UnblockData> g_mapUnblockData;
extern LevelTable<UnicursalData> g_mapUnicursalData;
extern LevelTable<UnrollData> g_mapUnrollData;
extern LevelTable<WeaveData> g_mapWeaveData;
extern LevelTable<WeaveData_Mirror> g_mapWeaveData_Mirror;
extern LevelTable<WeaveData_Two> g_mapWeaveData_Two;

/// A copy of a level's record, which outlives a reload of its table. Fails with "no such level".
template <class Record>
Result<Record> findLevel(const LevelTable<Record>& table, int id) {
    if (const Record* record = findRow(table, id)) return *record;
    return fail("no such level: {}", id);
}

/// As findLevel, for the puzzles whose level numbers start over behind the last record.
template <class Record>
Result<Record> findWrappedLevel(const LevelTable<Record>& table, int id) {
    return findLevel(table, table.empty() ? id : id % static_cast<int>(table.size()));
}

/// Fills every level table from its default file, and notes in `paths` those that packages switch between files.
void preloadMapData(MapDataPaths& paths);

/// Refills one table from `path`, or from its default file when that is empty. An unknown id changes nothing.
void refreshGameLevl(MapDataName id, std::string_view path);

/// As refreshGameLevl, and notes the path in `paths`, also when the file could not be read.
void runRefreshGameLevl(MapDataPaths& paths, MapDataName id, std::string_view path);

// The loaders of the single tables. An empty path means the default file.
void LoadMapBlocksData(std::string_view path = {});
void LoadMapBlocksData_Hexagon(std::string_view path = {});
void LoadMapBoxData(std::string_view path = {});
void LoadMapBridgeData(std::string_view path = {});
void LoadMapFillData(std::string_view path = {});
void LoadMapFlowData(std::string_view path = {});
void LoadMapFlowData_Bridge(std::string_view path = {});
void LoadMapFlowData_Hexagon(std::string_view path = {});
void LoadMapFlowData_Warps(std::string_view path = {});
void LoadMapHueData(std::string_view path = {});
void LoadMapPipesData(std::string_view path = {});
void LoadMapRaycastData(std::string_view path = {});
void LoadMapShikakuData(std::string_view path = {});
void LoadMapShikakuData_Logic(std::string_view path = {});
void LoadMapSokobanData(std::string_view path = {});
void LoadMapSplatData(std::string_view path = {});
void LoadMapSudokuData(std::string_view path = {});
void LoadMapTangramData(std::string_view path = {});
void LoadMapTangramData_Rect(std::string_view path = {});
void LoadMapUnblockData(std::string_view path = {});
void LoadMapUnrollData(std::string_view path = {});
void LoadMapBlocksData_Triangle();
void LoadMapBlocksData_two();
void LoadMapFlowData_3d();
void LoadMapFoldingBlocks_Data();
void LoadMapTangramData_Master();
void LoadMapUnicursalData();
void LoadMapWeaveData();
void LoadMapWeaveData_Mirror();
void LoadMapWeaveData_Two();
