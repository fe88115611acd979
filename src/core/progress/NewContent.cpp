/*
 * Copies the "new" marks from the configuration table into the store once for each table version,
 * then answers queries from both. The store says whether a game is marked; the table says which
 * mode and packages the mark is about.
 */
#include "core/progress/NewContent.h"

#include <algorithm>

#include "core/data/ConfigTables.h"
#include "core/progress/GameInfo.h"
#include "core/store/UserFileData.h"
#include "core/util/CommUtils.h"

namespace core {
namespace {

constexpr Key<int> kAppliedVersion{"id_49"};

}  // namespace

void NewContent::checkUpdateConfig() {
    const UpdataNewConfig* version = findRow(g_mapUpdataNewConfig, "UpdateVersion");
    // An equal or lower version changes nothing, so a mark cleared through `setUpdateNew` stays
    // cleared until the table's version rises.
    if (!version || core::store().get(kAppliedVersion) >= version->value) return;
    for (const GameInfo& game : allGames()) {
        const UpdataNewConfig* row = findRow(g_mapUpdataNewConfig, game.name);
        // A game without a row loses its mark.
        setUpdateNew(game.name, row && row->value != 0);
    }
    core::store().set(kAppliedVersion, version->value);
}

bool NewContent::checkUpdateConfigGameIfNew(std::string_view game) {
    const GameInfo* info = findGameInfo(game);
    return info && core::store().GetBoolForKey(info->newContentKey);
}

void NewContent::setUpdateNew(std::string_view game, bool isNew) {
    if (const GameInfo* info = findGameInfo(game)) core::store().SetBoolForKey(info->newContentKey, isNew);
}

bool NewContent::checkGameNew(std::string_view game, int mode) {
    const UpdataNewConfig* row = findRow(g_mapUpdataNewConfig, game);
    return row && row->mode == mode && checkUpdateConfigGameIfNew(game);
}

bool NewContent::checkUpdateConfigGameExItemIfNew(std::string_view game, int mode, int package) {
    if (!checkGameNew(game, mode)) return false;
    // The row needs no null test, since `checkGameNew` is true only when there is one. A list
    // "0#3" matches packages 0 and 3.
    const auto packages = CommUtils::split(findRow(g_mapUpdataNewConfig, game)->packages, "#");
    return std::ranges::find(packages, package, CommUtils::stringToInt) != packages.end();
}

}  // namespace core
