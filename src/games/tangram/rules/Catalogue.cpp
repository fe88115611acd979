#include "games/tangram/rules/Catalogue.h"

namespace tangram {
namespace {

constexpr int kMosaics[] = {0, 1};
constexpr int kRectangles[] = {2, 3, 4};
constexpr int kFigures[] = {5};
constexpr int kShards[] = {6, 7};

// The mosaics and shards begin without a lesson: their players have met the picture in the classic packages.
constexpr TableFacts kTables[] = {
    {BoardKind::Picture, "TangramData.csv", {}, true},
    {BoardKind::Picture, "expand/TangramNewData.csv", kMosaics, false},
    {BoardKind::Rectangles, "TangramData_Rect.csv", kRectangles, true},
    {BoardKind::Classic, "TangramData_Master.csv", kFigures, true},
    {BoardKind::Picture, "expand/TangramExSubData.csv", kShards, false},
};

}  // namespace

std::span<const TableFacts> allTables() {
    return kTables;
}

}  // namespace tangram
