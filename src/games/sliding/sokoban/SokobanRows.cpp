#include "games/sliding/sokoban/SokobanRows.h"

#include "engine/blueprint/Blueprint.h"
#include "engine/scene/Node.h"
#include "frame/PuzzleTable.h"
#include "frame/skin/SkinRows.h"
#include "games/sliding/sokoban/SokobanLayer.h"
#include "games/sliding/sokoban/SokobanView.h"

namespace {

/// The demonstration's hero and walls wear the board's colours of the theme in use, as its floor does.
void dressHelp(engine::Node& page) {
    page.forEachNode([](engine::Node& node) {
        const std::string_view row = node.name() == "hero"                             ? sokoban::kHeroRow
                                     : node.name() == "wall" || node.name() == "wall2" ? sokoban::kEdgeRow
                                                                                       : "";
        if (row.empty()) return;
        node.setProperty(engine::kThemeProperty, {});
        frame::paintAs(node, row);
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
