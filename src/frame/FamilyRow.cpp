/*
 * Keeps the puzzle families in the order they were added and searches them in that order, by game
 * or by back-key screen, so the first match wins.
 */
#include "frame/FamilyRow.h"

#include <algorithm>

#include "base/Log.h"

namespace frame {

void FamilyTable::add(FamilyRow row) {
    if (find(row.game)) {
        Log::error("Two families claim the game {}", row.game);
        return;
    }
    m_rows.push_back(std::move(row));
}

// The pointer reaches into the vector: a later `add` or `clear` can leave it dangling.
const FamilyRow* FamilyTable::find(std::string_view game) const {
    const auto found = std::ranges::find(m_rows, game, &FamilyRow::game);
    return found == m_rows.end() ? nullptr : &*found;
}

std::string_view FamilyTable::backMessageFor(std::string_view layer) const {
    for (const FamilyRow& row : m_rows) {
        const auto found = std::ranges::find(row.backLayers, layer, &BackLayer::layer);
        if (found != row.backLayers.end()) return found->message;
    }
    return {};
}

FamilyTable& familyTable() {
    static FamilyTable table;
    return table;
}

}  // namespace frame
