#pragma once

#include <string_view>

#include "base/Result.h"

class IGameBase;

namespace drive {

class Driver;

/// Turns the answer of the open level into touches.
using Player = Status (*)(Driver& driver, IGameBase& puzzle);

/// By the game's logic name; null for a game that has none.
Player playerOf(std::string_view game);

}  // namespace drive
