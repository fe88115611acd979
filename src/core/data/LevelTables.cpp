#include "core/data/LevelTables.h"

#include <array>

#include "base/Log.h"
#include "core/data/TableLoader.h"

LevelTable<BlocksData> g_mapBlocksData;
LevelTable<BlocksData_Hexagon> g_mapBlocksData_Hexagon;
LevelTable<BlocksData_Triangle> g_mapBlocksData_Triangle;
LevelTable<BlocksData_two> g_mapBlocksData_two;
LevelTable<BoxData> g_mapBoxData;
LevelTable<BridgeData> g_mapBridgeData;
LevelTable<FillData> g_mapFillData;
LevelTable<FlowData> g_mapFlowData;
LevelTable<FlowData_3d> g_mapFlowData_3d;
LevelTable<FlowData_Bridge> g_mapFlowData_Bridge;
LevelTable<FlowData_Hexagon> g_mapFlowData_Hexagon;
LevelTable<FlowData_Warps> g_mapFlowData_Warps;
LevelTable<FoldingBlocks_Data> g_mapFoldingBlocks_Data;
LevelTable<HueData> g_mapHueData;
LevelTable<PipesData> g_mapPipesData;
LevelTable<RaycastData> g_mapRaycastData;
LevelTable<ShikakuData> g_mapShikakuData;
LevelTable<ShikakuData_Logic> g_mapShikakuData_Logic;
LevelTable<SokobanData> g_mapSokobanData;
LevelTable<SplatData> g_mapSplatData;
LevelTable<SudokuData> g_mapSudokuData;
LevelTable<TangramData> g_mapTangramData;
LevelTable<TangramData_Master> g_mapTangramData_Master;
LevelTable<TangramData_Rect> g_mapTangramData_Rect;
LevelTable<UnblockData> g_mapUnblockData;
LevelTable<UnicursalData> g_mapUnicursalData;
LevelTable<UnrollData> g_mapUnrollData;
LevelTable<WeaveData> g_mapWeaveData;
LevelTable<WeaveData_Mirror> g_mapWeaveData_Mirror;
LevelTable<WeaveData_Two> g_mapWeaveData_Two;

namespace {

struct ReloadableTable {
    void (*load)(std::string_view path);
    std::string_view defaultFile;
    bool notedAtPreload;
};

/// In the order of MapDataName.
constexpr std::array<ReloadableTable, 20> kReloadable{{
    {LoadMapBlocksData, "data/BlocksData.csv", true},
    {LoadMapBlocksData_Hexagon, "data/BlocksData_Hexagon.csv", false},
    {LoadMapFlowData, "data/FlowData.csv", true},
    {LoadMapFlowData_Bridge, "data/FlowData_Bridge.csv", false},
    {LoadMapFlowData_Hexagon, "data/FlowData_Hexagon.csv", false},
    {LoadMapPipesData, "data/pipes/Normal/PipesData.csv", true},
    {LoadMapTangramData, "data/TangramData.csv", true},
    {LoadMapTangramData_Rect, "data/TangramData_Rect.csv", false},
    {LoadMapUnblockData, "data/UnblockData.csv", true},
    {LoadMapUnrollData, "data/UnrollData.csv", true},
    {LoadMapBridgeData, "data/BridgeData.csv", true},
    {LoadMapShikakuData, "data/ShikakuData.csv", true},
    {LoadMapHueData, "data/HueData.csv", true},
    {LoadMapShikakuData_Logic, "data/ShikakuData_Logic.csv", false},
    {LoadMapFlowData_Warps, "data/FlowData_Warps.csv", false},
    {LoadMapFillData, "data/FillData.csv", true},
    {LoadMapSudokuData, "data/SudokuData.csv", true},
    {LoadMapBoxData, "data/BoxData.csv", true},
    {LoadMapRaycastData, "data/RaycastData.csv", true},
    {LoadMapSplatData, "data/Splat_Data.csv", true},
}};

constexpr std::array kFixedLoaders{LoadMapUnicursalData,  LoadMapTangramData_Master,  LoadMapWeaveData,
                                   LoadMapWeaveData_Two,  LoadMapWeaveData_Mirror,    LoadMapFlowData_3d,
                                   LoadMapBlocksData_two, LoadMapBlocksData_Triangle, LoadMapFoldingBlocks_Data};

const ReloadableTable* findReloadable(MapDataName id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kReloadable.size() ? &kReloadable[index] : nullptr;
}

/// A build may leave a puzzle out, so only a file that was asked for by name has to be there.
template <class Record>
void load(LevelTable<Record>& table, std::string_view defaultFile, std::string_view path = {}) {
    if (path.empty())
        loadTable(table, defaultFile, TablePresence::Optional);
    else
        loadTable(table, path);
}

template <class Record>
void load(LevelTable<Record>& table, MapDataName id, std::string_view path) {
    load(table, findReloadable(id)->defaultFile, path);
}

}  // namespace

void preloadMapData(MapDataPaths& paths) {
    for (std::size_t index = 0; index < kReloadable.size(); ++index) {
        const ReloadableTable& table = kReloadable[index];
        table.load({});
        if (table.notedAtPreload) paths[static_cast<MapDataName>(index)] = table.defaultFile;
    }
    LoadMapSokobanData();
    for (const auto loadFixed : kFixedLoaders) loadFixed();
}

void refreshGameLevl(MapDataName id, std::string_view path) {
    if (const ReloadableTable* table = findReloadable(id))
        table->load(path);
    else
        Log::warning("there is no level table {}", static_cast<int>(id));
}

void runRefreshGameLevl(MapDataPaths& paths, MapDataName id, std::string_view path) {
    refreshGameLevl(id, path);
    if (findReloadable(id)) paths[id] = path;
}

// clang-format off
void LoadMapBlocksData(std::string_view path) { load(g_mapBlocksData, MapDataName::BlocksData, path); }
void LoadMapBlocksData_Hexagon(std::string_view path) { load(g_mapBlocksData_Hexagon, MapDataName::BlocksData_Hexagon, path); }
void LoadMapFlowData(std::string_view path) { load(g_mapFlowData, MapDataName::FlowData, path); }
void LoadMapFlowData_Bridge(std::string_view path) { load(g_mapFlowData_Bridge, MapDataName::FlowData_Bridge, path); }
void LoadMapFlowData_Hexagon(std::string_view path) { load(g_mapFlowData_Hexagon, MapDataName::FlowData_Hexagon, path); }
void LoadMapPipesData(std::string_view path) { load(g_mapPipesData, MapDataName::PipesData, path); }
void LoadMapTangramData(std::string_view path) { load(g_mapTangramData, MapDataName::TangramData, path); }
void LoadMapTangramData_Rect(std::string_view path) { load(g_mapTangramData_Rect, MapDataName::TangramData_Rect, path); }
void LoadMapUnblockData(std::string_view path) { load(g_mapUnblockData, MapDataName::UnblockData, path); }
void LoadMapUnrollData(std::string_view path) { load(g_mapUnrollData, MapDataName::UnrollData, path); }
void LoadMapBridgeData(std::string_view path) { load(g_mapBridgeData, MapDataName::BridgeData, path); }
void LoadMapShikakuData(std::string_view path) { load(g_mapShikakuData, MapDataName::ShikakuData, path); }
void LoadMapHueData(std::string_view path) { load(g_mapHueData, MapDataName::HueData, path); }
void LoadMapShikakuData_Logic(std::string_view path) { load(g_mapShikakuData_Logic, MapDataName::ShikakuData_Logic, path); }
void LoadMapFlowData_Warps(std::string_view path) { load(g_mapFlowData_Warps, MapDataName::FlowData_Warps, path); }
void LoadMapFillData(std::string_view path) { load(g_mapFillData, MapDataName::FillData, path); }
void LoadMapSudokuData(std::string_view path) { load(g_mapSudokuData, MapDataName::SudokuData, path); }
void LoadMapBoxData(std::string_view path) { load(g_mapBoxData, MapDataName::BoxData, path); }
void LoadMapRaycastData(std::string_view path) { load(g_mapRaycastData, MapDataName::RaycastData, path); }
void LoadMapSplatData(std::string_view path) { load(g_mapSplatData, MapDataName::SplatData, path); }
void LoadMapSokobanData(std::string_view path) { load(g_mapSokobanData, "data/SokobanData.csv", path); }
void LoadMapUnicursalData() { load(g_mapUnicursalData, "data/UnicursalData.csv"); }
void LoadMapTangramData_Master() { load(g_mapTangramData_Master, "data/TangramData_Master.csv"); }
void LoadMapWeaveData() { load(g_mapWeaveData, "data/WeaveData.csv"); }
void LoadMapWeaveData_Two() { load(g_mapWeaveData_Two, "data/WeaveData_Two.csv"); }
void LoadMapWeaveData_Mirror() { load(g_mapWeaveData_Mirror, "data/WeaveData_Mirror.csv"); }
void LoadMapFlowData_3d() { load(g_mapFlowData_3d, "data/FlowData_3d.csv"); }
void LoadMapBlocksData_two() { load(g_mapBlocksData_two, "data/BlocksData_two.csv"); }
void LoadMapBlocksData_Triangle() { load(g_mapBlocksData_Triangle, "data/BlocksData_Triangle.csv"); }
void LoadMapFoldingBlocks_Data() { load(g_mapFoldingBlocks_Data, "data/FoldingBlocks_Data.csv"); }
// clang-format on
