#include "games/blocks/BlocksRows.h"

#include "frame/PuzzleTable.h"
#include "games/blocks/BlocksLayer.h"

namespace {

using frame::extensionRow;
using frame::HelpContent;
using frame::PuzzleRow;

HelpContent helpFrom(const char* skeleton, const char* animation, const char* line = "help_block_1") {
    return {.skeleton = skeleton, .scale = 0.9f, .animation = animation, .position = {0, 50}, .firstLine = line};
}

template <class Screen>
PuzzleRow rowOf(HelpContent help) {
    return {
        .game = "BLOCKS",
        .create = createPuzzle<Screen>,
        .family = PuzzleFamily::Block,
        .sheets = {"blocks/blocks.plist"},
        .help = std::move(help),
        .sharePicture = "uiRes/share_blocks.png",
    };
}

/// Three files take turns in the table of squares.
PuzzleRow squaresFrom(const char* file, bool extension) {
    PuzzleRow row = rowOf<BlocksLayer>(helpFrom("animation/blockHelp/block.skel", "help"));
    row.levels = {MapDataName::BlocksData, file, extension};
    row.tutorialOff = extension;
    return row;
}

void addBlocksRows(frame::PuzzleTable& table) {
    const PuzzleRow shapes = squaresFrom("data/expand/BlockEXData.csv", true);
    const PuzzleRow giant = squaresFrom("data/expand/BlockEX1Data.csv", true);
    const PuzzleRow triangles =
        rowOf<BlocksLayer_Triangle>(helpFrom("animation/blockHelp/Block_Triangle.skel", "animation"));
    PuzzleRow layers = rowOf<BlocksLayer_two>(helpFrom("animation/blockHelp/Block_double.skel", "animation"));
    layers.help.secondLine = "help_block_layers";
    PuzzleRow hexagons =
        rowOf<BlocksLayer_Hexagon>(helpFrom("animation/blockhexaHelp/block.skel", "help", "help_block_2"));
    hexagons.help.titleSuffix = "Hexa";

    table.add(frame::classicRows(squaresFrom("data/BlocksData.csv", false)));
    table.add({
        extensionRow(hexagons, 0, 0, {0}),
        extensionRow(shapes, 1, 0),
        extensionRow(shapes, 2, 150),
        extensionRow(giant, 3, 0),
        extensionRow(layers, 4, 0, {0}),
        extensionRow(layers, 5, 150),
        extensionRow(triangles, 6, 0, {0}),
        extensionRow(triangles, 7, 150),
    });
}

}  // namespace

frame::FamilyRow blocksFamilyRow() {
    return {
        .game = "BLOCKS",
        .addRows = addBlocksRows,
    };
}
