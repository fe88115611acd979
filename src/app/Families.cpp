/*
 * Builds the list of puzzle families by expanding the build's list twice, first to declare each
 * folder's row function and then to call it. Each row passes through `checked`, which stamps the
 * build's names on it.
 */
#include "app/Families.h"

#include "FamilyList.h"
#include "base/Log.h"

// Each family defines `frame::FamilyRow <folder>FamilyRow()` in its folder.
#define ZN_DECLARE_ROW(folder, game) frame::FamilyRow folder##FamilyRow();
ZN_FAMILIES(ZN_DECLARE_ROW)
#undef ZN_DECLARE_ROW

namespace app {
namespace {

// A mismatch is only logged: the row is kept, under the build's name.
frame::FamilyRow checked(frame::FamilyRow row, const char* folder, const char* game) {
    if (row.game != game)
        Log::error("The family in games/{} names the game {}, but its build says {}", folder, row.game, game);
    row.game = game;
    row.folder = folder;
    return row;
}

}  // namespace

std::vector<frame::FamilyRow> familyRows() {
    std::vector<frame::FamilyRow> rows;
// For a folder `abc` this calls `abcFamilyRow()` and passes "abc" as the folder.
#define ZN_ADD_ROW(folder, game) rows.push_back(checked(folder##FamilyRow(), #folder, game));
    ZN_FAMILIES(ZN_ADD_ROW)
#undef ZN_ADD_ROW
    return rows;
}

}  // namespace app
