/*
 * Ties a level's four numbers to the shared state, which it reads or overwrites, and looks up what
 * belongs to them. Nothing looked up is kept here: names, level count, puzzle row and passed state
 * are fetched on each call.
 */
#include "frame/LevelRef.h"

#include "core/data/ConfigRecords.h"
#include "core/state/UIGlobalData.h"
#include "frame/PuzzleTable.h"

namespace frame {

using game_ui::globalData;

LevelRef LevelRef::current() {
    const auto& global = globalData();
    return {global.m_curGame, global.m_curModel, global.m_curPackage, global.m_curLevel};
}

void LevelRef::makeCurrent() const {
    auto& global = globalData();
    global.m_curGame = game;
    global.m_curModel = mode;
    global.m_curPackage = package;
    global.m_curLevel = index;
}

std::string LevelRef::gameName() const {
    return globalData().gameName(game);
}

std::string LevelRef::gameTitle() const {
    return globalData().gameTitle(game);
}

std::string LevelRef::packageName() const {
    const PackageInfo* info = globalData().getPackInfo(game, mode, package);
    return info ? game_ui::localized(info->nameKey) : std::string();
}

int LevelRef::levelCount() const {
    const PackageInfo* info = globalData().getPackInfo(game, mode, package);
    return info ? info->levelCount : 0;
}

// The table is keyed by logic name, so the game index is turned into a name first.
const PuzzleRow* LevelRef::row() const {
    return puzzleTable().find(gameName(), mode, package);
}

bool LevelRef::isPassed() const {
    return globalData().isGamePassedLevel(game, mode, package, index);
}

}  // namespace frame
