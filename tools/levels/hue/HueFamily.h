#pragma once

#include <string>

#include "games/hue/rules/Puzzle.h"
#include "levels/shared/Family.h"

namespace levels {

/// The two tables of the colour gradient.
Family hueFamily();

namespace gradient {

/// The least CIELAB distance between two tiles of the board: how near the hardest pair is to being mistaken.
double leastDistance(const hue::Level& level);

/// The same for boards that are one another turned or mirrored.
std::string identityOf(const hue::Level& level);

/// Two rows and columns and two tiles to move at least, no two tiles nearer than `least`, and hints that solve a
/// shuffled board.
Status prove(const hue::Level& level, double least);

}  // namespace gradient
}  // namespace levels
