#pragma once

#include <string>
#include <string_view>

#include "game_ui/progression/rules/LockRules.h"

namespace game_ui {

/// The rules over the game's own store and game order: `locks().isGameLocked(game, 0, 0)`. Do not keep the result.
LockRules locks();

/// Opens every extension package and posts `msg::kUnlockAllExtension`.
void unLockAllExtensionPack();

/// The id of the first shut lock that this player level opens, or `LockRules::kNoLock`.
/// `mark` opens that lock, and `notify` posts its unlock message.
int GetUnlockGameIDByLevel(int level, bool notify, bool mark);

/// "name,mode,package": the text of the unlock and trial messages.
std::string packageNotice(std::string_view game, int mode, int package);

/// Tells the game grid or the package list that the lock has been opened.
void postUnlock(const GameLockData& lock);

/// Reports the opening of a lock to the analytics; `suffix` tells how it came about.
void reportUnlock(const GameLockData& lock, std::string_view suffix = {});

}  // namespace game_ui
