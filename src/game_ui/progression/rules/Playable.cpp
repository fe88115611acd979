/*
 * Passes the question of what can be played to one shared test, and answers yes while none is set;
 * a lock is first split into game, mode and package.
 */
#include "game_ui/progression/rules/Playable.h"

#include "core/data/ConfigRecords.h"
#include "core/progress/LockIds.h"

namespace game_ui {
namespace {

PlayableTest g_playableTest;

}  // namespace

void setPlayableTest(PlayableTest test) {
    g_playableTest = std::move(test);
}

bool isPlayable(std::string_view game, int mode, int package) {
    return !g_playableTest || g_playableTest(game, mode, package);
}

bool isPlayable(const GameLockData& lock) {
    const core::LockId id = core::LockId::split(lock.lockId);
    return isPlayable(core::gameNameOfLock(lock.lockId), id.mode, id.package);
}

}  // namespace game_ui
