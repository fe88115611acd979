#pragma once

#include <map>
#include <string>

/// Every level table, once: X(name, default file, use). The name is that of the table's record, its global
/// `g_map<name>`, its loader `LoadMap<name>` and its `MapDataName`. A `Switched` table holds the file of the package
/// in play, noted from the start; a `Refilled` one can be filled from another file but is not noted until it is; a
/// `Fixed` one always holds its default file.
#define ZN_LEVEL_TABLES(X)                                         \
    X(BlocksData, "data/BlocksData.csv", Switched)                 \
    X(BlocksData_Hexagon, "data/BlocksData_Hexagon.csv", Refilled) \
    X(FlowData, "data/FlowData.csv", Switched)                     \
    X(FlowData_Bridge, "data/FlowData_Bridge.csv", Refilled)       \
    X(FlowData_Hexagon, "data/FlowData_Hexagon.csv", Refilled)     \
    X(PipesData, "data/pipes/Normal/PipesData.csv", Switched)      \
    X(TangramData, "data/TangramData.csv", Switched)               \
    X(TangramData_Rect, "data/TangramData_Rect.csv", Refilled)     \
    X(UnblockData, "data/UnblockData.csv", Switched)               \
    X(UnrollData, "data/UnrollData.csv", Switched)                 \
    X(BridgeData, "data/BridgeData.csv", Switched)                 \
    X(ShikakuData, "data/ShikakuData.csv", Switched)               \
    X(HueData, "data/HueData.csv", Switched)                       \
    X(ShikakuData_Logic, "data/ShikakuData_Logic.csv", Refilled)   \
    X(FlowData_Warps, "data/FlowData_Warps.csv", Refilled)         \
    X(FillData, "data/FillData.csv", Switched)                     \
    X(SudokuData, "data/SudokuData.csv", Switched)                 \
    X(BoxData, "data/BoxData.csv", Switched)                       \
    X(RaycastData, "data/RaycastData.csv", Switched)               \
    X(SplatData, "data/Splat_Data.csv", Switched)                  \
    X(SokobanData, "data/SokobanData.csv", Fixed)                  \
    X(UnicursalData, "data/UnicursalData.csv", Fixed)              \
    X(TangramData_Master, "data/TangramData_Master.csv", Fixed)    \
    X(WeaveData, "data/WeaveData.csv", Fixed)                      \
    X(WeaveData_Two, "data/WeaveData_Two.csv", Fixed)              \
    X(WeaveData_Mirror, "data/WeaveData_Mirror.csv", Fixed)        \
    X(FlowData_3d, "data/FlowData_3d.csv", Fixed)                  \
    X(BlocksData_two, "data/BlocksData_two.csv", Fixed)            \
    X(BlocksData_Triangle, "data/BlocksData_Triangle.csv", Fixed)  \
    X(FoldingBlocks_Data, "data/FoldingBlocks_Data.csv", Fixed)

/// The level tables, by name.
enum class MapDataName {
#define ZN_TABLE_NAME(name, file, use) name,
    ZN_LEVEL_TABLES(ZN_TABLE_NAME)
#undef ZN_TABLE_NAME
};

/// The file that each of those tables holds at the moment.
using MapDataPaths = std::map<MapDataName, std::string>;
