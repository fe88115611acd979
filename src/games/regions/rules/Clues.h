#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "games/regions/rules/Grid.h"

// What a clue asks of its region: the cells of the board that have the clue's colour, wherever they lie.

namespace regions {

/// A cell that no clue has painted.
inline constexpr int kWhite = -1;

enum class Family {
    Count,      ///< Exactly as many connected cells as the id says, 1 to 9.
    Rectangle,  ///< One solid rectangle of at least 2 by 2.
    Line,       ///< A straight line of at least 2 cells; upright unturned.
    Corner,     ///< Arms Up and Right from a corner cell, unturned.
    Cross,      ///< A centre with four arms.
    U,          ///< A bar of at least 3 cells with a leg up from each end, unturned.
    T,          ///< A bar with a stem up from an inner cell, unturned.
    Z,          ///< An upright bar whose upper end has an arm to the left and lower end one to the right, unturned.
    H,          ///< Two upright bars joined at inner cells by a crossbar, unturned.
};

/// Where the clue cell must lie in its shape, named in the unturned shape.
enum class Place {
    Anywhere,
    Joint,     ///< The corner of a corner, the centre of a cross.
    RightTip,  ///< The far end of the right arm of a corner, the top of the right leg of a U.
    LeftTip,   ///< The top of the left leg of a U.
    UpTip,     ///< The far end of the up arm of a corner or a cross.
};

struct ClueKind {
    Family family = Family::Count;
    int turns = 0;  ///< Quarter turns clockwise from the unturned shape.
    Place place = Place::Anywhere;
    bool mirrored = false;     ///< A Z seen in a mirror: an S.
    bool longBar = false;      ///< A Z whose bar has 3 cells or more, rather than exactly 2.
    std::string_view picture;  ///< The sprite frame of the clue; empty for a number.
};

/// The kind of a clue id, or nothing for an id that no clue has.
std::optional<ClueKind> clueKindOf(int id);

/// Where on the clue's picture, in thirds of its width and height from the bottom-left corner, the small square marks
/// the clue's own place; nothing when the clue may lie anywhere.
std::optional<Step> placeMarkOf(const ClueKind& kind);

/// Whether the clue at `clueCell` holds, given the palette index (or kWhite) of every cell.
bool clueHolds(const Grid& grid, std::span<const int> colours, int clueCell, int id);

/// Whether the cells of the clue's colour, in any order, hold the clue. Cheaper than painting a board.
bool regionHolds(const Grid& grid, std::span<const int> region, int clueCell, int id);

}  // namespace regions
