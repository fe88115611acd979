/*
 * Turns Bridge's two level tables into rows of the puzzle table. `bridgeFamilyRow` only hands over
 * a callback; when that runs, it makes a template row for each table, has the frame expand it into
 * packages and adds the results, the classic ones first.
 */
#include "games/bridge/BridgeRows.h"

#include "engine/layout/Layout.h"
#include "frame/PuzzleTable.h"
#include "games/bridge/BridgeLayer.h"
#include "games/bridge/rules/Catalogue.h"

namespace {

using bridge::Catalogue;
using frame::PuzzleRow;

PuzzleRow rowFrom(std::string_view file, bool extension) {
    return {
        .game = "BRIDGE",
        .create = createPuzzle<BridgeLayer>,
        .family = PuzzleFamily::Bridge,
        .levels = frame::LevelSource{MapDataName::BridgeData, std::string(file), extension},
        .sheets = {"bridge/bridge.plist"},
        .tutorialOff = extension,
        .help = {.firstLine = "help_bri_1",
                 .addExtras =
                     [](engine::Node& board) {
                         engine::Ref<engine::Node> page = engine::loadLayout("beta3.1/help_link.csb");
                         // A page without a child named "link" leaves the board as it was.
                         if (engine::Node* link = page->child<engine::Node>("link")) {
                             board.addChild(link->detach());
                         }
                     }},
    };
}

void addBridgeRows(frame::PuzzleTable& table) {
    std::vector<PuzzleRow> classic = frame::classicRows(rowFrom(Catalogue::kClassicTable, false));
    for (PuzzleRow& row : classic) {
        // Package 0 alone gets skip buttons, on levels 0 and 2, and the help page at level 3;
        // other classic packages keep what `classicRows` gave them.
        if (row.package != 0) continue;
        row.skipLevels = {Catalogue::kLessons[0], Catalogue::kSecondSkipLevel};
        row.traits.helpOnceAtLevel = Catalogue::kHelpOnceAtLevel;
    }
    table.add(std::move(classic));
    const PuzzleRow islands = rowFrom(Catalogue::kExtensionTable, true);
    table.add(frame::extensionRows(islands, Catalogue::kExtensionPackages));
}

}  // namespace

frame::FamilyRow bridgeFamilyRow() {
    return {.game = "BRIDGE", .addRows = addBridgeRows};
}
