/*
 * Describes Connect to the frame: which screens exist, which level packages they play and what
 * their help pages show. A help page and a screen class make one puzzle row. The square board goes
 * in as classic rows, and the other four kinds get one extension row for each package that
 * flow::factsOf lists. The family row at the end hands over the function that adds them.
 */
#include "games/connect/ConnectRows.h"

#include "core/progress/GameInfo.h"
#include "core/state/Messages.h"
#include "engine/layout/Layout.h"
#include "frame/PuzzleTable.h"
#include "games/connect/FlowLayer.h"
#include "games/connect/rules/Catalogue.h"

namespace {

using frame::extensionRow;
using frame::HelpContent;
using frame::PuzzleRow;

struct HelpPage {
    const char* skeleton;
    const char* captions;  ///< A layout.
    const char* titleSuffix = "";
    const char* animation = "help";
};

constexpr HelpPage kSquareHelp{"animation/flowHelp/Flow.skel", "beta3/helpFlow.csb"};
constexpr HelpPage kHexagonHelp{"animation/hexaHelp/Hexa.skel", "beta3/helpHexa.csb", "Hexa"};
constexpr HelpPage kBridgeHelp{"animation/bridgeHelp/bridge.skel", "beta3/helpBridge.csb", "Bridge"};
constexpr HelpPage kWarpsHelp{"animation/flowHelp/MilkyWay.skel", "beta3/helpWarps.csb", "Warps", "animation"};

// The lambda holds its own copy of the page, as it can run after this call has returned; the
// pointers in the copy lead to string literals, which last as long as the program.
HelpContent helpFrom(const HelpPage& page) {
    return {
        .skeleton = page.skeleton,
        .scale = 0.85f,
        .animation = page.animation,
        .position = {0, 200},
        .firstLine = "help_connect_1",
        .secondLine = "help_connect_2",
        .titleSuffix = page.titleSuffix,
        .addExtras = [page](engine::Node& board) { board.addChild(engine::loadLayout(page.captions)); },
    };
}

template <class Screen>
PuzzleRow rowOf(const HelpPage& help) {
    return {
        .game = "FLOW",
        .create = createPuzzle<Screen>,
        .family = PuzzleFamily::Flow,
        .sheets = {"flow/flow.plist", "flow/flow_mask_wood.plist"},
        .help = helpFrom(help),
        .sharePicture = "uiRes/share_connect.png",
    };
}

/// The lessons of a board that fall in a package, as indices within it.
std::vector<int> lessonsIn(const flow::BoardFacts& board, int firstId) {
    std::vector<int> lessons;
    for (const int id : board.lessons) {
        // Keeps ids from firstId up to, but not including, the next package. If a package held 100
        // levels, firstId 200 and lesson 205 would give index 5, and lesson 300 would be left out.
        if (id >= firstId && id < firstId + kLevelsPerExtensionPackage) lessons.push_back(id - firstId);
    }
    return lessons;
}

void addConnectRows(frame::PuzzleTable& table) {
    using enum flow::BoardKind;
    table.add(frame::classicRows(rowOf<FlowLayer>(kSquareHelp)));
    const std::pair<flow::BoardKind, PuzzleRow> boards[] = {
        {Hexagon, rowOf<FlowLayer_Hexagon>(kHexagonHelp)},
        {Bridge, rowOf<FlowLayer_Bridge>(kBridgeHelp)},
        {Warps, rowOf<FlowLayer_Warps>(kWarpsHelp)},
        {Cube, rowOf<FlowLayer_3d>(kSquareHelp)},
    };
    for (const auto& [kind, row] : boards) {
        const flow::BoardFacts& facts = flow::factsOf(kind);
        for (int order = 0; order < std::ssize(facts.extensionPackages); ++order) {
            // The place of a package in the list alone fixes its level ids, so a package inserted
            // in the middle shifts the ids of those behind it.
            const int firstId = order * kLevelsPerExtensionPackage;
            table.add(extensionRow(row, facts.extensionPackages[order], firstId, lessonsIn(facts, firstId)));
        }
    }
}

}  // namespace

frame::FamilyRow connectFamilyRow() {
    return {
        .game = "FLOW",
        .addRows = addConnectRows,
        .backLayers = {{"FlowTipsLayer", msg::kGameTipsLayerBack}},
    };
}
