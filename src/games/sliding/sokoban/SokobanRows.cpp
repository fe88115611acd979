#include "games/sliding/sokoban/SokobanRows.h"

#include <string_view>
#include <unordered_map>

#include "engine/blueprint/Blueprint.h"
#include "engine/scene/Node.h"
#include "frame/PuzzleTable.h"
#include "frame/skin/SkinRows.h"
#include "games/sliding/sokoban/SokobanLayer.h"
#include "games/sliding/sokoban/SokobanView.h"

namespace {

/// The demonstration's floor, goal, hero and walls wear the board's colours of the theme in use.
void dressHelp(engine::Node& page) {
    static const std::unordered_map<std::string_view, std::string_view> kRows{
        {"floor0", sokoban::kFloorRow},      {"floor1", sokoban::kOtherFloorRow}, {"floor2", sokoban::kFloorRow},
        {"floor3", sokoban::kOtherFloorRow}, {"floor4", sokoban::kFloorRow},      {"goal", sokoban::kGoalRow},
        {"hero", sokoban::kHeroRow},         {"wall", sokoban::kEdgeRow},         {"wall2", sokoban::kEdgeRow},
    };
    page.forEachNode([](engine::Node& node) {
        const auto row = kRows.find(node.name());
        if (row == kRows.end()) return;
        node.setProperty(engine::kThemeProperty, {});
        frame::paintAs(node, row->second);
    });
}

void addSokobanRows(frame::PuzzleTable& table) {
    frame::PuzzleRow row{
        .game = "SOKOBAN",
        .create = createPuzzle<SokobanLayer>,
        .family = PuzzleFamily::Sokoban,
        .sheets = {"sokoban/sokoban.plist"},
        .help = {.skeleton = "animation/Sokoban_help.skel",
                 .firstLine = "help_sokoban_1",
                 .secondLine = "help_sokoban_2",
                 .addExtras = dressHelp},
    };
    // A warning that the board is stuck starts the level again, and its hint plays from the start.
    row.traits.replayedAfterWarning = true;
    std::vector<frame::PuzzleRow> rows = frame::classicRows(row);
    // The first two levels are lessons, and both may be skipped.
    if (!rows.empty()) rows.front().skipLevels = {0, 1};
    table.add(std::move(rows));
}

}  // namespace

frame::FamilyRow sokobanFamilyRow() {
    return {.game = "SOKOBAN", .addRows = addSokobanRows};
}
