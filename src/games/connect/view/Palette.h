#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/Color.h"
#include "games/connect/rules/Paths.h"

namespace flow {

/// The colour of a pair of dots, the same in every theme: see `pairColors`.
Color colorOf(BoardKind kind, Colour colour);

/// What a dot or a path lies on in the current theme: the board between the cells, and an empty cell as it shows on
/// the board.
std::array<Color, 2> groundsOf(BoardKind kind);

/// The outline of a piece of `color` that is lost on the board, the first of its `grounds`: it keeps clear of every
/// one of them, the cells as well as the board.
std::optional<Color> rimOf(Color color, std::span<const Color> grounds);

/// The opacity, from 0 to 255 and no less than `least`, at which a cell tinted with `tint` is told at a glance from an
/// empty `cell`, in every theme.
int filledOpacity(Color tint, Color cell, int least);

}  // namespace flow
