#pragma once

#include <string>

#include "games/bridge/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of Bridge.
Family bridgeFamily();

namespace bridging {

/// The same for boards that are one another turned or mirrored.
std::string identityOf(const bridge::Level& level);

/// All that the game relies on: one solution, won by drags between the islands' centres and by hints alone, and a
/// resumed half-way position is the saved one. A lesson also plays its steps to the end.
Status prove(const bridge::Level& level, std::optional<int> lesson);

}  // namespace bridging
}  // namespace levels
