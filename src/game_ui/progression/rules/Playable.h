#pragma once

#include <functional>
#include <string_view>

struct GameLockData;

namespace game_ui {

/// Answers whether this build has a puzzle for a package of the game with that logic name.
using PlayableTest = std::function<bool(std::string_view game, int mode, int package)>;

/// Wires the test. Without one everything counts as playable.
void setPlayableTest(PlayableTest test);

/// Whether a package can be played; by default the first, which stands for the game. What cannot be played is not
/// sold, not announced as unlocked and not the subject of a mission.
bool isPlayable(std::string_view game, int mode = 0, int package = 0);

/// Whether what lies behind the lock can be played.
bool isPlayable(const GameLockData& lock);

}  // namespace game_ui
