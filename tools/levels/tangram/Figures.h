#pragma once

#include <optional>
#include <string>

#include "base/Random.h"
#include "games/tangram/rules/Classic.h"
#include "levels/shared/Family.h"

// Classic figures: the seven pieces laid corner to corner into a silhouette, and a start layout below it.

namespace levels::tangram {

inline constexpr float kFigureWidth = 360;  ///< Level units.
inline constexpr float kFigureHeight = 280;
inline constexpr float kFigureBottom = 250;  ///< The silhouette stands above the start layout.

/// Seven pieces added in random order and turn, each corner to corner with one laid before and touching it along
/// half a small leg or more. None with a hole, too large, or with corners nearer than two snap windows.
std::optional<Row> drawFigure(Random& random);

/// The level of a row of the classic table.
Result<::tangram::ClassicLevel> classicOf(const Row& row);

/// Corners of the silhouette that its outline does not show, then all of its corners.
std::vector<int> hiddenCorners(const ::tangram::ClassicLevel& level);

/// Equal for figures that are each other moved, turned by quarters or mirrored.
std::string figureIdentity(const ::tangram::ClassicLevel& level);

/// Turned by taps and then dragged, piece by piece, to a drop near its place, the pieces snap home and solve the
/// level only at the last; hints alone solve it too; the start layout lies apart and clear of the silhouette.
Status proveFigure(const ::tangram::ClassicLevel& level);

}  // namespace levels::tangram
