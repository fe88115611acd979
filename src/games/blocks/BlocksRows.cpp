/*
 * Registers the Blocks packages with the puzzle table. For each table in the catalogue rowFor
 * picks the screen and the help by the board kind, and frame::tableRows makes the rows to add from
 * that one, the table's extension packages and its teaches value. blocksFamilyRow hands out
 * addBlocksRows as a callback, so nothing is added until that is called.
 */
#include "games/blocks/BlocksRows.h"

#include "core/progress/GameInfo.h"
#include "frame/PuzzleTable.h"
#include "games/blocks/BlocksLayer.h"
#include "games/blocks/rules/Catalogue.h"

namespace {

using frame::HelpContent;
using frame::PuzzleRow;

HelpContent helpFrom(const char* skeleton, const char* animation, const char* line = "help_block_1") {
    return {.skeleton = skeleton, .scale = 0.9f, .animation = animation, .position = {0, 100}, .firstLine = line};
}

// Holds what the board kinds share. The screen is a template argument because createPuzzle is
// instantiated for it.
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

/// The row of a table's packages: the squares of several tables take turns in one.
PuzzleRow rowFor(const blocks::TableFacts& facts) {
    using enum blocks::BoardKind;
    // Only square rows use this, for their levels and to switch the tutorial off.
    const bool extension = !facts.extensionPackages.empty();
    switch (facts.kind) {
        case Hexagon: {
            PuzzleRow row =
                rowOf<BlocksLayer_Hexagon>(helpFrom("animation/blockhexaHelp/block.skel", "help", "help_block_2"));
            row.help.titleSuffix = "Hexa";
            return row;
        }
        case TwoLayer: {
            PuzzleRow row = rowOf<BlocksLayer_two>(helpFrom("animation/blockHelp/Block_double.skel", "animation"));
            row.help.secondLine = "help_block_layers";
            return row;
        }
        case Triangle:
            return rowOf<BlocksLayer_Triangle>(helpFrom("animation/blockHelp/Block_Triangle.skel", "animation"));
        // Squares leave the switch because their row also needs a level source.
        case Square: break;
    }
    PuzzleRow row = rowOf<BlocksLayer>(helpFrom("animation/blockHelp/block.skel", "help"));
    // The file comes from the table's facts, so square tables differ in their levels while sharing
    // one screen and one help animation.
    row.levels = {MapDataName::BlocksData, fmt::format("data/{}", facts.file), extension};
    row.tutorialOff = extension;
    return row;
}

void addBlocksRows(frame::PuzzleTable& table) {
    for (const blocks::TableFacts& facts : blocks::allTables()) {
        table.add(frame::tableRows(rowFor(facts), facts.extensionPackages, facts.teaches));
    }
}

}  // namespace

frame::FamilyRow blocksFamilyRow() {
    return {
        .game = "BLOCKS",
        .addRows = addBlocksRows,
    };
}
