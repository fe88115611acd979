#pragma once

#include "base/Result.h"

class IGameBase;

namespace drive {

class Driver;

/// Undoes what strays from the answer, then pulls each of its segments over its peg, changing ropes by double taps.
Status playWeave(Driver& driver, IGameBase& puzzle);

}  // namespace drive
