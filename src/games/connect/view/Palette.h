#pragma once

#include "base/Color.h"
#include "games/connect/rules/Paths.h"

namespace flow {

/// The colour of a pair of dots, the same in every theme. The hexagon board has a palette of its own.
Color colorOf(BoardKind kind, Colour colour);

/// The light outline that a dark piece needs on a dark board.
Color rimOf(Color color);
bool needsRim(Color color, Color board);

}  // namespace flow
