/*
 * Builds the puzzle table's rows for two screens, region painting and number chains. rowOf fills
 * in what the rows have in common, paintingFrom adds a level file for the painting screen, and
 * addRegionsRows puts the classic rows in the table before the six extension rows.
 * regionsFamilyRow only hands over addRegionsRows, so no row is built until the table's owner
 * calls it.
 */
#include "games/regions/RegionsRows.h"

#include <algorithm>

#include "core/progress/GameInfo.h"
#include "frame/PuzzleTable.h"
#include "games/regions/ShikakuLayer.h"
#include "games/regions/ShikakuLayer_Logic.h"

namespace {

using frame::extensionRow;
using frame::PuzzleRow;

constexpr char kSheet[] = "shikaku/shikaku.plist";
/// The second lesson of the chains starts from an arm it draws itself.
constexpr int kPullBackLesson = 1;
constexpr int kSecondPaintingLesson = 4;

template <class Screen>
PuzzleRow rowOf(const char* skeleton, const char* firstLine, const char* secondLine) {
    return {
        .game = "SHIKAKU",
        .create = createPuzzle<Screen>,
        .family = PuzzleFamily::Shikaku,
        .sheets = {kSheet},
        .help = {.skeleton = skeleton,
                 .scale = 1.2f,
                 .position = {0, 120},
                 .firstLine = firstLine,
                 .secondLine = secondLine},
    };
}

// One flag settles two things: extension rows read their file as an extension source and also have
// their tutorial off, while classic rows keep it on.
PuzzleRow paintingFrom(const char* file, bool extension) {
    PuzzleRow row = rowOf<ShikakuLayer>("animation/skikakuhelp/skeleton.skel", "help_shi_1", "help_shi_2");
    row.levels = frame::LevelSource{MapDataName::ShikakuData, file, extension};
    row.tutorialOff = extension;
    return row;
}

void addRegionsRows(frame::PuzzleTable& table) {
    std::vector<PuzzleRow> classic = frame::classicRows(paintingFrom("data/ShikakuData.csv", false));
    // Only package 0 leaves out level 4, and the count keeps the level from being listed twice if
    // classicRows has put it there already.
    for (PuzzleRow& row : classic) {
        if (row.package == 0 && std::ranges::count(row.skipLevels, kSecondPaintingLesson) == 0) {
            row.skipLevels.push_back(kSecondPaintingLesson);
        }
    }
    table.add(std::move(classic));

    PuzzleRow chains = rowOf<ShikakuLayer_Logic>("animation/LogicTraces/LogicTraces.skel", "help_shi_3", "");
    // The demonstration sits higher and smaller, to leave room for two small boards and their captions below.
    chains.help.layout = "shikaku/help_logic.csb";
    chains.help.scale = 0.62f;
    chains.help.position = {0, 340};
    chains.help.titleSuffix = "help_shi_mode";
    // A resumed position would replace the arm that this lesson draws for itself at the start.
    chains.traits.neverResumedLevel = kPullBackLesson;
    // Copied only after the help and traits are set, so the later package differs in its tutorial
    // alone.
    PuzzleRow lateChains = chains;
    lateChains.tutorialOff = true;
    table.add({
        extensionRow(chains, 0, 0, {0}),
        extensionRow(paintingFrom("data/expand/ShikakuHardData.csv", true), 1, 0),
        extensionRow(paintingFrom("data/ShikakuHData.csv", true), 2, 0),
        extensionRow(paintingFrom("data/expand/ShikakuEXData.csv", true), 3, kLevelsPerExtensionPackage),
        extensionRow(paintingFrom("data/expand/ShikakuEXData.csv", true), 4, 0),
        extensionRow(lateChains, 5, kLevelsPerExtensionPackage),
    });
}

}  // namespace

frame::FamilyRow regionsFamilyRow() {
    return {.game = "SHIKAKU", .folder = "regions", .addRows = addRegionsRows};
}
