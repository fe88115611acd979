#include "games/connect/ConnectRows.h"

#include "core/state/Messages.h"
#include "engine/layout/Layout.h"
#include "frame/PuzzleTable.h"
#include "games/connect/FlowLayer.h"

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

HelpContent helpFrom(const HelpPage& page) {
    return {
        .skeleton = page.skeleton,
        .scale = 0.9f,
        .animation = page.animation,
        .position = {0, 160},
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
        .sheets = {"flow/flow_mask_wood.plist"},
        .help = helpFrom(help),
        .sharePicture = "uiRes/share_connect.png",
    };
}

void addConnectRows(frame::PuzzleTable& table) {
    const PuzzleRow hexagon = rowOf<FlowLayer_Hexagon>(kHexagonHelp);
    const PuzzleRow bridge = rowOf<FlowLayer_Bridge>(kBridgeHelp);
    const PuzzleRow warps = rowOf<FlowLayer_Warps>(kWarpsHelp);
    const PuzzleRow cube = rowOf<FlowLayer_3d>(kSquareHelp);

    table.add(frame::classicRows(rowOf<FlowLayer>(kSquareHelp)));
    table.add({
        extensionRow(hexagon, 0, 0, {0}),
        extensionRow(hexagon, 1, 150),
        extensionRow(hexagon, 8, 300),
        extensionRow(bridge, 2, 0, {0}),
        extensionRow(bridge, 7, 150),
        extensionRow(warps, 3, 0, {0, 3, 4}),
        extensionRow(warps, 4, 150),
        extensionRow(cube, 5, 0, {0}),
        extensionRow(cube, 6, 150),
    });
}

}  // namespace

frame::FamilyRow connectFamilyRow() {
    return {
        .game = "FLOW",
        .addRows = addConnectRows,
        .sheetsForAll = {"flow/flow.plist", "bridge/bridge_wood.plist"},
        .backLayers = {{"FlowTipsLayer", msg::kGameTipsLayerBack}},
    };
}
