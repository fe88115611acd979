/*
 * Holds one constant row of facts for each kind of board and answers questions about level ids by
 * searching the spans in that row.
 */
#include "games/connect/rules/Catalogue.h"

#include <algorithm>

namespace flow {
namespace {

using enum BoardKind;

constexpr int kFirstOnly[] = {0};
constexpr int kWarpLessons[] = {0, 3, 4};
constexpr int kSquareTips[] = {4, 10};
constexpr int kHexagonPackages[] = {0, 1, 8};
constexpr int kBridgePackages[] = {2, 7};
constexpr int kCubePackages[] = {5, 6};
constexpr int kWarpsPackages[] = {3, 4};

// The enum value is the index, so the rows must keep the order of BoardKind: Cube has the value 3
// and finds the fourth row. The spans refer to the arrays above, which live as long as the
// program.
constexpr BoardFacts kBoards[] = {
    {Square, "FlowData.csv", {}, kFirstOnly, kSquareTips},
    {Bridge, "FlowData_Bridge.csv", kBridgePackages, kFirstOnly, {}},
    {Hexagon, "FlowData_Hexagon.csv", kHexagonPackages, kFirstOnly, {}},
    {Cube, "FlowData_3d.csv", kCubePackages, kFirstOnly, {}},
    {Warps, "FlowData_Warps.csv", kWarpsPackages, kWarpLessons, {}},
};

}  // namespace

const BoardFacts& factsOf(BoardKind kind) {
    return kBoards[static_cast<std::size_t>(kind)];
}

bool isLesson(BoardKind kind, int levelId) {
    return std::ranges::count(factsOf(kind).lessons, levelId) > 0;
}

bool offersTips(BoardKind kind, int levelId) {
    return std::ranges::count(factsOf(kind).tips, levelId) > 0;
}

}  // namespace flow
