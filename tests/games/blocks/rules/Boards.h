#pragma once

#include "games/blocks/rules/Level.h"

namespace blocks {

inline constexpr Size kScreen{1080, 1920};

/// Two like squares side by side, and below them a bar.
///
///     1 1 2 2
///     1 1 2 2
///     3 3 3 3
inline constexpr LevelRow kSquares{BoardKind::Square, "4^3", "3^3^3^3^1^1^2^2^1^1^2^2", "2^3^1"};

/// Two by two, cut into rows and into columns.
inline constexpr LevelRow kLayers{BoardKind::TwoLayer, "2^2", "1^1^2^2", "1^2^3^4", "3^4^3^4"};

/// Three columns, one piece each.
inline constexpr LevelRow kHexagons{BoardKind::Hexagon, "3^2", "1^2^3^1^2^3", "1^2^3"};

/// Three rows of five, one piece each.
inline constexpr LevelRow kTriangles{BoardKind::Triangle, "5^3", "1^1^1^1^1^2^2^2^2^2^3^3^3^3^3", "1^2^3"};

}  // namespace blocks
