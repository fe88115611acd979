#pragma once

#include <optional>

#include "base/Color.h"
#include "games/connect/rules/Paths.h"

namespace flow {

/// The colour of a pair of dots, the same in every theme: see `pairColors`.
Color colorOf(BoardKind kind, Colour colour);

/// The outline that keeps a piece of `color` clear of the board's `floor`, when it is not clear by itself.
std::optional<Color> rimOf(Color color, Color floor);

}  // namespace flow
