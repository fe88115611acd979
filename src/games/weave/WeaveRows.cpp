#include "games/weave/WeaveRows.h"

#include "frame/PuzzleTable.h"
#include "games/weave/WeaveLayer.h"

namespace {

using frame::HelpContent;
using frame::PuzzleRow;

constexpr int kClassicMode = 0;

/// Each screen numbers its levels from 0 in its own table, in the order of play.
struct Package {
    int number;
    PuzzleRow (*row)();
    int firstId;
};

HelpContent helpOf(const char* skeleton, Vec2 position, const char* line = "") {
    return {.skeleton = skeleton, .scale = 0.8f, .animation = "animation", .position = position, .firstLine = line};
}

/// The package list names each package's kind of rope, since the names say only how hard it is.
template <class Screen>
PuzzleRow rowOf(HelpContent help, frame::PackageTag tag) {
    return {
        .game = "ROPE",
        .mode = kClassicMode,
        .create = createPuzzle<Screen>,
        .family = PuzzleFamily::Weave,
        .keptSheets = {"weave/rope.plist", "weave/rope_wood.plist"},
        .help = std::move(help),
        .packageTag = std::move(tag),
    };
}

PuzzleRow plainRow() {
    return rowOf<WeaveLayer>(helpOf("animation/ropeHelp/rope_help.skel", {0, -120}, "rope_help_goal"),
                             {.icon = "vector-polyline", .textKey = "rope_mode_one"});
}
PuzzleRow mirrorRow() {
    return rowOf<WeaveLayer_Mirror>(helpOf("animation/ropeHelp/rope_help2.skel", {0, -120}, "rope_help_3"),
                                    {.icon = "swap-vertical", .textKey = "rope_mode_mirror"});
}
PuzzleRow twoRow() {
    return rowOf<WeaveLayer_Two>(helpOf("animation/ropeHelp/rope_help3.skel", {0, -120}, "rope_help_1"),
                                 {.icon = "vector-combine", .textKey = "rope_mode_two"});
}

void addWeaveRows(frame::PuzzleTable& table) {
    const Package packages[] = {
        {0, plainRow, 0},   {5, plainRow, 50}, {1, plainRow, 100}, {6, mirrorRow, 0},
        {2, mirrorRow, 50}, {3, twoRow, 0},    {4, twoRow, 50},
    };
    for (const Package& package : packages) {
        PuzzleRow row = package.row();
        row.package = package.number;
        row.firstId = package.firstId;
        // The first level of each screen is its lesson.
        if (package.firstId == 0) row.skipLevels = {0};
        table.add(std::move(row));
    }
}

}  // namespace

frame::FamilyRow weaveFamilyRow() {
    return {
        .game = "ROPE",
        .addRows = addWeaveRows,
    };
}
