/*
 * Holds the fixed list of level tables and hands out a view of it.
 */
#include "games/blocks/rules/Catalogue.h"

namespace blocks {
namespace {

using enum BoardKind;

constexpr int kHexagonPackages[] = {0};
constexpr int kShapesPackages[] = {1, 2};
constexpr int kGiantPackages[] = {3};
constexpr int kLayersPackages[] = {4, 5};
constexpr int kTrianglePackages[] = {6, 7};

// The spans only view the arrays above, which therefore need static storage as well. Extension ids
// rise through the rows from 0 to 7, and none stands in two.
constexpr TableFacts kTables[] = {
    {Square, "BlocksData.csv", {}, true},
    {Hexagon, "BlocksData_Hexagon.csv", kHexagonPackages, true},
    {Square, "expand/BlockEXData.csv", kShapesPackages},
    {Square, "expand/BlockEX1Data.csv", kGiantPackages},
    {TwoLayer, "BlocksData_two.csv", kLayersPackages, true},
    {Triangle, "BlocksData_Triangle.csv", kTrianglePackages, true},
};

}  // namespace

std::span<const TableFacts> allTables() {
    return kTables;
}

}  // namespace blocks
