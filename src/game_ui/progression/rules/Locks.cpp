/*
 * Binds the lock rules to the game's own store and game order, and adds the messages and analytics
 * that go with an opening. The rules object is built afresh on each call and holds references
 * alone.
 */
#include "game_ui/progression/rules/Locks.h"

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "platform/MySdkTool.h"

namespace game_ui {

LockRules locks() {
    return {core::store(), globalData()};
}

void unLockAllExtensionPack() {
    locks().openExtensionPackages();
    engine::notify(msg::kUnlockAllExtension);
}

int GetUnlockGameIDByLevel(int level, bool notify, bool mark) {
    const GameLockData* lock = locks().reachedBy(level);
    if (!lock) return LockRules::kNoLock;
    // Opened before the message goes out, so that a listener reading the lock finds it open.
    // Without mark it stays shut, and the next call finds the same lock again.
    if (mark) locks().open(*lock);
    if (notify) postUnlock(*lock);
    if (mark) reportUnlock(*lock);
    return lock->lockId;
}

std::string packageNotice(std::string_view game, int mode, int package) {
    return fmt::format("{},{},{}", game, mode, package);
}

void postUnlock(const GameLockData& lock) {
    const core::LockId id = core::LockId::split(lock.lockId);
    engine::notify(id.isWholeGame() ? msg::kUnlockGameInStart : msg::kUnlockGameInPackage,
                   packageNotice(core::gameNameOfLock(lock.lockId), id.mode, id.package));
}

void reportUnlock(const GameLockData& lock, std::string_view suffix) {
    const char* kind = core::LockId::split(lock.lockId).isWholeGame() ? "Game" : "Package";
    sdkTool().myGameAnalyticsEvent(fmt::format("Process:Unlock:{}_{}{}", kind, lock.eventLabel, suffix));
}

}  // namespace game_ui
