#pragma once

#include <string>

#include "games/pipes/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of Pipes.
Family pipesFamily();

namespace plumbing {

/// The same for boards that are one another turned, mirrored or with their primaries swapped.
std::string identityOf(const pipes::Level& level);

/// All that the game relies on: one answer, networks that each run from a source to a sink on at most two primaries,
/// enough pieces for three hints, and hints that solve it. A lesson also has no special cells and is solved by one
/// tap on each turning piece in order.
Status prove(const pipes::Level& level, bool lesson);

}  // namespace plumbing
}  // namespace levels
