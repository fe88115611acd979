/*
 * Turns the tangram's level tables into rows of the puzzle table. tangramFamilyRow hands out
 * addTangramRows as a callback, which walks allTables(), builds a row for each table with rowFor
 * and passes it through frame::tableRows before adding it. What differs between tables comes from
 * their TableFacts, so a table of a known BoardKind needs no change here.
 */
#include "games/tangram/TangramRows.h"

#include "core/progress/GameInfo.h"
#include "frame/PuzzleTable.h"
#include "games/tangram/TangramLayer.h"
#include "games/tangram/TangramLayer_Master.h"
#include "games/tangram/rules/Catalogue.h"

namespace {

using frame::HelpContent;
using frame::PuzzleRow;
using tangram::BoardKind;

HelpContent helpOf(BoardKind kind) {
    switch (kind) {
        case BoardKind::Rectangles:
            return {.skeleton = "animation/tangramHelp/tangram_2.skel", .firstLine = "help_tan_1"};
        case BoardKind::Classic:
            // Raised, so that the hand on the tray stays clear of the first line when it wraps.
            return {.skeleton = "animation/tangramHelp/Tangram_Graphics_help.skel",
                    .scale = 0.9f,
                    .position = {0, 90},
                    .firstLine = "help_tan_1_5_1",
                    .secondLine = "help_tan_1_5_2"};
        case BoardKind::Picture: break;
    }
    // Picture boards leave the switch by break and take this help.
    return {.skeleton = "animation/tangramHelp/tangram_1.skel", .firstLine = "help_tan_1"};
}

PuzzleRow rowFor(const tangram::TableFacts& facts) {
    // The classic packages have an empty list, so the flag is false for them and true for a table
    // with kMosaics.
    const bool extension = !facts.extensionPackages.empty();
    PuzzleRow row{
        .game = "TANGRAM",
        .family = PuzzleFamily::Tangram,
        .sheets = {"tangram/tangram.plist"},
        .tutorialOff = !facts.teaches,
        .help = helpOf(facts.kind),
    };
    switch (facts.kind) {
        case BoardKind::Picture:
            row.create = createPuzzle<TangramLayer>;
            row.levels = frame::LevelSource{MapDataName::TangramData, fmt::format("data/{}", facts.file), extension};
            break;
        case BoardKind::Rectangles:
            row.create = createPuzzle<TangramLayer_Rect>;
            row.levels =
                frame::LevelSource{MapDataName::TangramData_Rect, fmt::format("data/{}", facts.file), extension};
            break;
        // No level source is set here; this screen overrides load().
        case BoardKind::Classic: row.create = createPuzzle<TangramLayer_Master>; break;
    }
    return row;
}

void addTangramRows(frame::PuzzleTable& table) {
    for (const tangram::TableFacts& facts : tangram::allTables()) {
        table.add(frame::tableRows(rowFor(facts), facts.extensionPackages, facts.teaches));
    }
}

}  // namespace

// Reads no table itself: the catalogue is walked when the caller runs addRows.
frame::FamilyRow tangramFamilyRow() {
    return {.game = "TANGRAM", .addRows = addTangramRows};
}
