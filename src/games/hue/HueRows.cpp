/*
 * Fills the puzzle table with the rows of the colour gradient: classic rows from one level file,
 * and extension rows for packages 0, 1 and 2 from another. Both sets start from the same template
 * row.
 */
#include "games/hue/HueRows.h"

#include "frame/PuzzleTable.h"
#include "games/hue/HueLayer.h"

namespace {

using frame::PuzzleRow;

// `extension` sets two fields at once: the level source is marked as an extension, and its
// tutorial is turned off.
PuzzleRow rowFrom(const char* file, bool extension) {
    return {
        .game = "LOVE",
        .create = createPuzzle<HueLayer>,
        .family = PuzzleFamily::Hue,
        .levels = frame::LevelSource{MapDataName::HueData, file, extension},
        .sheets = {"hue/hue.plist"},
        .tutorialOff = extension,
        .help = {.skeleton = "animation/hueHelp/hue.skel",
                 .scale = 1.3f,
                 .position = {0, 120},
                 .firstLine = "help_hue_1",
                 .secondLine = "help_hue_2"},
    };
}

void addHueRows(frame::PuzzleTable& table) {
    table.add(frame::classicRows(rowFrom("data/HueData.csv", false)));
    const PuzzleRow spectrum = rowFrom("data/expand/HueEXData.csv", true);
    constexpr int kPackages[] = {0, 1, 2};
    table.add(frame::extensionRows(spectrum, kPackages));
}

}  // namespace

frame::FamilyRow hueFamilyRow() {
    return {.game = "LOVE", .addRows = addHueRows};
}
