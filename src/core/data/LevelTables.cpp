/*
 * Defines the level tables and their loaders, all generated from the one list ZN_LEVEL_TABLES.
 * preloadMapData only arms the tables with their default files and reads nothing itself. A later
 * refresh finds the table's row in kTables and calls its loader, which reads the file at once.
 */
#include "core/data/LevelTables.h"

#include <array>

#include "base/Log.h"
#include "core/data/TableLoader.h"

#define ZN_DEFINE_TABLE(name, file, use) LevelTable<name> g_map##name;
ZN_LEVEL_TABLES(ZN_DEFINE_TABLE)
#undef ZN_DEFINE_TABLE

namespace {

// The third argument of each list entry is pasted behind Use::, so these names must match the
// words in the list.
enum class Use { Switched, Refilled, Fixed };

/// Each table's default file is read only when the table is first used.
#define ZN_DEFINE_LATER(name, file, use)                                                              \
    void fillWhenUsed##name() {                                                                       \
        g_map##name.fillWhenUsed([](auto& rows) { loadTable(rows, file, TablePresence::Optional); }); \
    }
ZN_LEVEL_TABLES(ZN_DEFINE_LATER)
#undef ZN_DEFINE_LATER

struct TableRow {
    void (*load)(std::string_view path);
    void (*fillWhenUsed)();
    std::string_view defaultFile;
    Use use;
};

/// In the order of MapDataName.
constexpr TableRow kTables[] = {
#define ZN_TABLE_ROW(name, file, use) {LoadMap##name, fillWhenUsed##name, file, Use::use},
    ZN_LEVEL_TABLES(ZN_TABLE_ROW)
#undef ZN_TABLE_ROW
};

// Null for an id outside the list. A negative id turns into a huge index and fails the same test.
const TableRow* findTable(MapDataName id) {
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(kTables) ? &kTables[index] : nullptr;
}

/// A build may leave a puzzle out, so only a file that was asked for by name has to be there.
template <class Record>
void load(LevelTable<Record>& table, MapDataName id, std::string_view path) {
    // replace() also drops a fill that is still pending. Going through rows() would first read the
    // default file, only for loadTable to clear it again.
    if (path.empty())
        loadTable(table.replace(), findTable(id)->defaultFile, TablePresence::Optional);
    else
        loadTable(table.replace(), path);
}

}  // namespace

void preloadMapData(MapDataPaths& paths) {
    for (std::size_t index = 0; index < std::size(kTables); ++index) {
        const TableRow& table = kTables[index];
        table.fillWhenUsed();
        // The index serves as the id because the enum and kTables are expanded from the same list
        // in the same order.
        if (table.use == Use::Switched) paths[static_cast<MapDataName>(index)] = table.defaultFile;
    }
}

void refreshGameLevl(MapDataName id, std::string_view path) {
    if (const TableRow* table = findTable(id); table && table->use != Use::Fixed)
        table->load(path);
    else
        Log::warning("there is no level table {} to refill", static_cast<int>(id));
}

void runRefreshGameLevl(MapDataPaths& paths, MapDataName id, std::string_view path) {
    refreshGameLevl(id, path);
    // Repeats the test of refreshGameLevl, since paths[id] would otherwise insert an entry for an
    // id that was refused.
    if (const TableRow* table = findTable(id); table && table->use != Use::Fixed) paths[id] = path;
}

#define ZN_DEFINE_LOADER(name, file, use)           \
    void LoadMap##name(std::string_view path) {     \
        load(g_map##name, MapDataName::name, path); \
    }
ZN_LEVEL_TABLES(ZN_DEFINE_LOADER)
#undef ZN_DEFINE_LOADER
