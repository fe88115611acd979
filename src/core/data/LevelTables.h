#pragma once

#include <string_view>

#include "base/Result.h"
#include "core/data/LevelRecords.h"
#include "core/data/MapDataName.h"
#include "core/data/Table.h"

#define ZN_DECLARE_TABLE(name, file, use) extern LevelTable<name> g_map##name;
ZN_LEVEL_TABLES(ZN_DECLARE_TABLE)
#undef ZN_DECLARE_TABLE

/// A copy of a level's record, which outlives a reload of its table. Fails with "no such level".
template <class Record>
Result<Record> findLevel(const LevelTable<Record>& table, int id) {
    if (const Record* record = findRow(table.rows(), id)) return *record;
    return fail("no such level: {}", id);
}

/// As findLevel, for the puzzles whose level numbers start over behind the last record.
template <class Record>
Result<Record> findWrappedLevel(const LevelTable<Record>& table, int id) {
    return findLevel(table, table.empty() ? id : id % static_cast<int>(table.size()));
}

/// Sets every level table to be filled from its default file when it is first used, and notes in `paths` the switched
/// ones.
void preloadMapData(MapDataPaths& paths);

/// Refills one table from `path`, or from its default file when that is empty. An unknown id changes nothing.
void refreshGameLevl(MapDataName id, std::string_view path);

/// As refreshGameLevl, and notes the path in `paths`, also when the file could not be read.
void runRefreshGameLevl(MapDataPaths& paths, MapDataName id, std::string_view path);

// The loaders of the single tables. An empty path means the default file.
#define ZN_DECLARE_LOADER(name, file, use) void LoadMap##name(std::string_view path = {});
ZN_LEVEL_TABLES(ZN_DECLARE_LOADER)
#undef ZN_DECLARE_LOADER
