#pragma once

#include <map>
#include <string>

/// The level tables that can be refilled from another file while the game runs.
enum class MapDataName {
    BlocksData,
    BlocksData_Hexagon,
    FlowData,
    FlowData_Bridge,
    FlowData_Hexagon,
    PipesData,
    TangramData,
    TangramData_Rect,
    UnblockData,
    UnrollData,
    BridgeData,
    ShikakuData,
    HueData,
    ShikakuData_Logic,
    FlowData_Warps,
    FillData,
    SudokuData,
    BoxData,
    RaycastData,
    SplatData,
};

/// The file that each of those tables holds at the moment.
using MapDataPaths = std::map<MapDataName, std::string>;
