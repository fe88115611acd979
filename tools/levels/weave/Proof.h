#pragma once

#include <string>

#include "games/weave/rules/Level.h"

namespace levels::rope {

/// The same for levels that are each other moved, turned or mirrored, or with the two ropes swapped.
std::string identityOf(const weave::Level& level);

/// Plays the steps as drags on the game's layout, pressing each segment at its middle and letting go over the
/// peg's centre, once freely and once guided by a hint; only the last step may solve. The answer must be as short
/// as the missing corners allow.
Status prove(const weave::Level& level);

}  // namespace levels::rope
