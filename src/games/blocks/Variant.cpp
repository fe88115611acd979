/*
 * Holds what sets the four kinds of board apart: names, level table, lesson line and how a level
 * id becomes a key. A level is found by its key and parsed, and a failed lookup is passed on to
 * the caller.
 */
#include "games/blocks/Variant.h"

#include "core/data/LevelTables.h"

namespace blocks {
namespace {

using enum BoardKind;

Result<Level> load(BoardKind kind, const LevelTable<BlocksData>& table, int key) {
    const auto record = findLevel(table, key);
    return record ? Level::parse({kind, record->size, record->cells, record->tray}) : record.failure();
}

// Kept apart from load because only these records carry a second layer.
Result<Level> loadTwoLayers(int key) {
    const auto record = findLevel(g_mapBlocksData_two, key);
    if (!record) return record.failure();
    return Level::parse({TwoLayer, record->size, record->cells, record->tray, record->secondLayer});
}

// Ids past the end start over: with 100 levels, id 250 plays key 50. An empty table returns the id
// itself, which avoids a division by zero.
int triangleKeyOf(int id) {
    return g_mapBlocksData_Triangle.empty() ? id : id % static_cast<int>(g_mapBlocksData_Triangle.size());
}

/// By BoardKind.
constexpr Variant kVariants[] = {
    {
        .gameName = "Blocks",
        .table = "BlocksData",
        .loadLevel = [](int key) { return load(Square, g_mapBlocksData, key); },
    },
    {
        .gameName = "Blocks_Hexagon",
        .table = "BlocksData_Hexagon",
        .loadLevel = [](int key) { return load(Hexagon, g_mapBlocksData_Hexagon, key); },
        .lessonLine = "help_block_2",
    },
    {
        .gameName = "Blocks_Triangle",
        .table = "BlocksData_Triangle",
        .loadLevel = [](int key) { return load(Triangle, g_mapBlocksData_Triangle, key); },
        .keyOf = triangleKeyOf,
        .countsHints = false,
        .completesByTutorial = true,
    },
    {
        .gameName = "Blocks_two",
        .table = "BlocksData_two",
        .loadLevel = loadTwoLayers,
        .countsHints = false,
        .lessonLine = "help_block_layers",
    },
};

}  // namespace

const Variant& variantOf(BoardKind kind) {
    // The kind is used as an index, so the entries must stay in the order of BoardKind. They live
    // as long as the program, so a screen may keep the reference.
    return kVariants[static_cast<std::size_t>(kind)];
}

}  // namespace blocks
