#pragma once

#include <string>

#include "games/unicursal/rules/Level.h"
#include "levels/shared/Family.h"

namespace levels {

/// The one table of the one-stroke game.
Family unicursalFamily();

namespace strokes {

/// What a batch of levels may hold, in the order in which the notices bring the kinds in.
enum class Kinds { Plain, Doubles, OneWay, Portals, Switches };

struct Recipe {
    int columns = 3;
    int rows = 3;
    Range steps;
    /// The newest kind the batch may use; every level of it uses it when `showsNewest`.
    Kinds newest = Kinds::Plain;
    bool showsNewest = false;
};

/// A random walk over neighbouring cells whose steps become the lines, with portals and a switch acting on it as it
/// goes. Nothing when it comes out without what the batch needs.
Draft draftOf(Recipe recipe);

Result<unicursal::Level> levelOf(const Row& row);
std::string identityOf(const unicursal::Level& level);
/// The newest kind that a level may use where it is played.
Kinds kindsAllowedAt(int id);
/// All that the game relies on: switches that touch one reversible line, the answer drawn by touches, by the hint
/// and as a lesson, no kind before its notice and each notice's level showing its kind.
Status prove(const unicursal::Level& level, int id);

}  // namespace strokes
}  // namespace levels
