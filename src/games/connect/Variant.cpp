/*
 * Holds the one table of what each board kind needs for its screen, with level loading and view
 * creation as plain function pointers. variantOf picks an entry, whose loadLevel finds a record in
 * that kind's level table and parses it, and whose createView makes the matching view of the
 * parsed puzzle. The table is built at compile time and handed out by reference.
 */
#include "games/connect/Variant.h"

#include <array>
#include <string>

#include "core/data/LevelTables.h"
#include "games/connect/view/CubeView.h"
#include "games/connect/view/HexagonView.h"
#include "games/connect/view/WarpsView.h"

namespace flow {
namespace {

using enum BoardKind;

template <class Record>
Result<Level> load(BoardKind kind, const LevelTable<Record>& table, int id, std::string Record::*extras = nullptr) {
    const auto record = findLevel(table, id);
    if (!record) return record.failure();
    const std::string size = fmt::format("{}", record->size);
    // A null extras stands for a kind without bridges or warps and gives the parser an empty text.
    return Level::parse({kind, size, record->dots, record->solution, extras ? (*record).*extras : std::string_view()});
}

template <class View>
engine::Ref<BoardView> create(const Puzzle& puzzle, Size screen) {
    return engine::make<View>(puzzle, screen);
}

/// By BoardKind.
constexpr std::array<Variant, 5> kVariants{{
    {
        .gameName = "Connect",
        .loadLevel = [](int id) { return load(Square, g_mapFlowData, id); },
        .createView = create<GridView>,
    },
    {
        .gameName = "Connect_Bridge",
        .loadLevel = [](int id) { return load(Bridge, g_mapFlowData_Bridge, id, &FlowData_Bridge::bridges); },
        .createView = create<GridView>,
        .firstWarning = FirstWarning::PopupWithMarks,
    },
    {
        .gameName = "Connect_Hexagon",
        .loadLevel = [](int id) { return load(Hexagon, g_mapFlowData_Hexagon, id); },
        .createView = create<HexagonView>,
        .firstWarning = FirstWarning::PopupWithMarks,
    },
    {
        .gameName = "Connect_3d",
        .loadLevel = [](int id) { return load(Cube, g_mapFlowData_3d, id); },
        .createView = create<CubeView>,
        .firstWarning = FirstWarning::MarksOnly,
        .countsHints = false,
    },
    {
        .gameName = "Connect_Warps",
        .loadLevel = [](int id) { return load(Warps, g_mapFlowData_Warps, id, &FlowData_Warps::warps); },
        .createView = create<WarpsView>,
    },
}};

}  // namespace

const Variant& variantOf(BoardKind kind) {
    // The enum value is the index, so the order of kVariants must follow BoardKind, and a new kind
    // needs an entry at its own place.
    return kVariants[static_cast<std::size_t>(kind)];
}

}  // namespace flow
