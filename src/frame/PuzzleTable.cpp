/*
 * Expands one template row into a row per package and keeps the rows in a map keyed by game name,
 * mode and package. The builders only return rows; a package becomes playable once its row is
 * passed to `add`, after which `find` serves it.
 */
#include "frame/PuzzleTable.h"

#include <algorithm>

#include "base/Log.h"
#include "core/progress/GameInfo.h"

namespace frame {

std::vector<PuzzleRow> classicRows(PuzzleRow row) {
    const GameInfo* info = findGameInfo(row.game);
    if (!info) {
        Log::error("There is no game named {}", row.game);
        return {};
    }
    std::vector<PuzzleRow> rows;
    row.mode = kClassicMode;
    for (int package = 0; package < info->classicPackages; ++package) {
        row.package = package;
        row.firstId = package * kLevelsPerClassicPackage;
        rows.push_back(row);
    }
    // Added after the copying, so only package 0 gets it, on top of any skip levels the template
    // had. A game with no classic packages has no front row to change.
    if (!rows.empty()) rows.front().skipLevels.push_back(0);
    return rows;
}

PuzzleRow extensionRow(PuzzleRow row, int package, int firstId, std::vector<int> skipLevels) {
    row.mode = kExtensionMode;
    row.package = package;
    row.firstId = firstId;
    row.skipLevels = std::move(skipLevels);
    return row;
}

std::vector<PuzzleRow> extensionRows(const PuzzleRow& row, std::span<const int> packages,
                                     const std::vector<int>& firstSkipLevels) {
    std::vector<PuzzleRow> rows;
    for (int order = 0; order < std::ssize(packages); ++order) {
        // The first id follows the place in the list, not the package number: for packages {7, 9},
        // package 7 starts at 0 and package 9 at `kLevelsPerExtensionPackage`.
        rows.push_back(extensionRow(row, packages[order], order * kLevelsPerExtensionPackage,
                                    order == 0 ? firstSkipLevels : std::vector<int>{}));
    }
    return rows;
}

std::vector<PuzzleRow> tableRows(const PuzzleRow& row, std::span<const int> extensionPackages, bool teaches) {
    // `teaches` has no effect here, since `classicRows` adds its skip level regardless.
    if (extensionPackages.empty()) return classicRows(row);
    return extensionRows(row, extensionPackages, teaches ? std::vector<int>{0} : std::vector<int>{});
}

void PuzzleTable::add(PuzzleRow row) {
    if (find(row.game, row.mode, row.package)) {
        Log::error("Two puzzles claim {} mode {} package {}", row.game, row.mode, row.package);
        return;
    }
    m_rows.emplace(std::tuple(row.game, row.mode, row.package), row);
}

void PuzzleTable::add(std::vector<PuzzleRow> rows) {
    for (PuzzleRow& row : rows) add(std::move(row));
}

const PuzzleRow* PuzzleTable::find(std::string_view game, int mode, int package) const {
    const auto found = m_rows.find({std::string(game), mode, package});
    // Map entries don't move when others are added, so the pointer holds until `clear`.
    return found == m_rows.end() ? nullptr : &found->second;
}

bool PuzzleTable::hasGame(std::string_view game) const {
    return std::ranges::any_of(m_rows, [game](const auto& entry) { return entry.second.game == game; });
}

PuzzleTable& puzzleTable() {
    // Built on the first call, so rows can be added even during static initialisation, whatever
    // the order of the source files.
    static PuzzleTable table;
    return table;
}

}  // namespace frame
