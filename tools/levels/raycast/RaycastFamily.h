#pragma once

#include <string>

#include "games/raycast/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of the laser game.
Family raycastFamily();

namespace lasers {

/// The same for boards that are one another turned or mirrored, wherever their movable blocks lie.
std::string identityOf(const raycast::Level& level);

/// The kinds that a classic level may show, by its id: each is brought in by the level with its note.
bool kindAllowedAt(int id, raycast::Kind kind);

/// The level is not solved at the start, hints in turn solve it, and a lesson is solved by moving its blocks in order,
/// each to the first free cell of its kind in the answer.
Status prove(const raycast::Level& level, bool lesson);

}  // namespace lasers
}  // namespace levels
